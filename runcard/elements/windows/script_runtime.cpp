/*
 * Only links the members to each other by pointer; nothing is created or read here. Each of the
 * ten members gets the same error sink. The parser reaches elements, actions, triggers, parameters
 * and conditions only through the five factories set last.
 */
#include "runcard/elements/windows/script_runtime.h"

ScriptRuntime::ScriptRuntime(ErrorInterface* errorInterface)
{
    actions.SetDataHandler(&data);
    actions.SetGraphicElementHandler(&windows);
    actions.SetErrorInterface(errorInterface);
    data.SetErrorInterface(errorInterface);
    windows.SetErrorInterface(errorInterface);
    triggers.SetActionHandler(&actions);
    triggers.SetErrorInterface(errorInterface);

    // Every factory except the condition factory gets the registries that what it builds registers
    // with or calls into.
    actionFactory.SetActionHandler(&actions);
    actionFactory.SetErrorInterface(errorInterface);
    conditionFactory.SetErrorInterface(errorInterface);
    elements.SetGraphicElementHandler(&windows);
    elements.SetTriggerHandler(&triggers);
    elements.SetErrorInterface(errorInterface);
    elements.SetDataHandler(&data);
    parameterFactory.SetErrorInterface(errorInterface);
    parameterFactory.SetDataHandler(&data);
    triggerFactory.SetErrorInterface(errorInterface);
    triggerFactory.SetTriggerHandler(&triggers);

    parser.SetErrorInterface(errorInterface);
    parser.SetElementFactory(&elements);
    parser.SetActionFactory(&actionFactory);
    parser.SetTriggerFactory(&triggerFactory);
    parser.SetParameterFactory(&parameterFactory);
    parser.SetConditionFactory(&conditionFactory);
}
