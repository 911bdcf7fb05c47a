/*
 * ScriptTest's constructor wires one sink, the data and window registries, the action and trigger
 * handlers and four factories to each other. It then offers builders that drive the factories in
 * the parser's order. Make, Condition, MakeCustom and MakeTrigger each start an item, give its
 * counts and add the given items, null ones included. Each returns the factory's current item, or
 * null when creation fails. Parameters come from Text and Value and go straight into those
 * builders.
 */
#pragma once
// The registries and factories wired as start-up wires them, with helpers
// that build triggers, conditions and actions the way the parser does
// (counts first, then the items in order, a failed item passed as null).

#include "runcard/elements/data_handler.h"
#include "runcard/elements/graphic_element_handler.h"
#include "runcard/script/action.h"
#include "runcard/script/action_factory.h"
#include "runcard/script/action_handler.h"
#include "runcard/script/condition.h"
#include "runcard/script/condition_factory.h"
#include "runcard/script/parameter.h"
#include "runcard/script/parameter_factory.h"
#include "runcard/script/trigger.h"
#include "runcard/script/trigger_factory.h"
#include "runcard/script/trigger_handler.h"
#include "runcard_test_support.h"

#include <gtest/gtest.h>
#include <initializer_list>

class ScriptTest : public ::testing::Test {
protected:
    // Every part reports to the one sink, so a test checks all reports through sink.lines; actions
    // reach data and windows through the action handler, and triggers reach actions through the
    // trigger handler.
    ScriptTest()
    {
        actions.SetDataHandler(&data);
        actions.SetGraphicElementHandler(&windows);
        actions.SetErrorInterface(&sink);
        data.SetErrorInterface(&sink);
        windows.SetErrorInterface(&sink);
        triggers.SetActionHandler(&actions);
        triggers.SetErrorInterface(&sink);
        actionFactory.SetActionHandler(&actions);
        actionFactory.SetErrorInterface(&sink);
        conditionFactory.SetErrorInterface(&sink);
        parameterFactory.SetErrorInterface(&sink);
        parameterFactory.SetDataHandler(&data);
        triggerFactory.SetErrorInterface(&sink);
        triggerFactory.SetTriggerHandler(&triggers);
    }

    Parameter* Text(const wxString& text) { return parameterFactory.CreateParameter(text, TEXT); }
    // Null (after a report) when no data element has the ID.
    Parameter* Value(const wxString& id) { return parameterFactory.CreateParameter(id, ELEMENT_VALUE); }

    // A predefined action, or null when the factory makes none.
    Action* Make(ActionType type, std::initializer_list<Parameter*> parameters)
    {
        // Null when the factory refuses the type or made no current action; no count is set then.
        if (!actionFactory.CreateAction(type, wxString()) || !actionFactory.GetCurrent())
            return nullptr;
        Action* action = actionFactory.GetCurrent();
        // The count goes in before any parameter, in the order the parser gives them.
        actionFactory.SetParameterCount(static_cast<unsigned>(parameters.size()));
        for (Parameter* parameter : parameters)
            actionFactory.AddParameter(parameter);
        return action;
    }

    ConditionInterface* Condition(ConditionType type, bool negate,
                                  std::initializer_list<Parameter*> parameters)
    {
        // A refused condition returns null before any count is set.
        if (!conditionFactory.CreateCondition(type, negate))
            return nullptr;
        conditionFactory.SetParameterCount(static_cast<unsigned>(parameters.size()));
        for (Parameter* parameter : parameters)
            conditionFactory.AddParameter(parameter);
        return conditionFactory.GetCurrent();
    }

    Action* MakeCustom(const wxString& id, std::initializer_list<ConditionInterface*> conditions,
                       std::initializer_list<Action*> nested)
    {
        // Built through a copy of actionFactory, so the fixture's own factory is not called while
        // the custom action gets its conditions and nested actions.
        ActionFactory factory(actionFactory);
        if (!factory.CreateAction(CUSTOM_ACTION, id))
            return nullptr;
        Action* action = factory.GetCurrent();
        // Conditions are counted and added before the nested actions.
        factory.SetConditionCount(static_cast<unsigned>(conditions.size()));
        for (ConditionInterface* condition : conditions)
            factory.AddCondition(condition);
        factory.SetActionCount(static_cast<unsigned>(nested.size()));
        for (Action* item : nested)
            factory.AddAction(item);
        return action;
    }

    Trigger* MakeTrigger(const wxString& elementID, TriggerEvent event,
                         std::initializer_list<ConditionInterface*> conditions,
                         std::initializer_list<Action*> actionList)
    {
        // Both counts are set before any condition or action is added, unlike MakeCustom, which
        // counts each kind just before adding it.
        if (!triggerFactory.CreateTrigger(elementID, event))
            return nullptr;
        triggerFactory.SetConditionCount(static_cast<unsigned>(conditions.size()));
        triggerFactory.SetActionCount(static_cast<unsigned>(actionList.size()));
        for (ConditionInterface* condition : conditions)
            triggerFactory.AddCondition(condition);
        for (Action* action : actionList)
            triggerFactory.AddAction(action);
        return triggerFactory.GetCurrent();
    }

    // Every part reports here; tests compare sink.lines with the reports they expect, most often
    // Lines{} for none.
    CollectingSink sink;
    DataHandler data;
    GraphicElementHandler windows;
    ActionHandler actions;
    TriggerHandler triggers;
    ActionFactory actionFactory;
    ConditionFactory conditionFactory;
    ParameterFactory parameterFactory;
    TriggerFactory triggerFactory;
};

using Lines = std::vector<std::string>;
