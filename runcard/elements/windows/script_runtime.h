#pragma once
// Everything Runcard makes before it reads a script, wired as start-up wires
// it: the registries, the five factories (windows through WxElementFactory)
// and the XML script parser, all reporting to one error sink. The program
// holds one for its whole run; tools that read scripts the way it does (the
// fuzz target) hold one per script. Members are destroyed in reverse order,
// the parser first and the registries last, after the windows are gone.

#include "runcard/elements/data_handler.h"
#include "runcard/elements/graphic_element_handler.h"
#include "runcard/elements/windows/wx_element_factory.h"
#include "runcard/script/action_factory.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/condition_factory.h"
#include "runcard/script/parameter_factory.h"
#include "runcard/script/trigger_factory.h"
#include "runcard/script/trigger_handler.h"
#include "runcard/script/xml_script_parser.h"

class ErrorInterface;

struct ScriptRuntime {
    // The sink (not owned) must outlive the runtime.
    explicit ScriptRuntime(ErrorInterface* errorInterface);
    ScriptRuntime(const ScriptRuntime&) = delete;
    ScriptRuntime& operator=(const ScriptRuntime&) = delete;

    ActionHandler actions;
    DataHandler data;
    GraphicElementHandler windows;
    TriggerHandler triggers;
    ActionFactory actionFactory;
    ConditionFactory conditionFactory;
    WxElementFactory elements;
    ParameterFactory parameterFactory;
    TriggerFactory triggerFactory;
    XMLScriptParser parser;
};
