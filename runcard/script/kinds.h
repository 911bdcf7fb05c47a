#pragma once
// The kind codes of a script and their words. The numbers are those the
// script format assigns; factories receive them as codes and answer unknown
// codes with a report, so each enum may carry values outside its list: each
// has int as its fixed underlying type, which makes every int a value of it
// (without one, a code past the listed range is no valid value at all).

#include <wx/string.h>

enum ElementType : int {
    FRAME = 0,
    PANEL = 1,
    STATIC_BOX = 2,
    STATIC_TEXT = 3,
    TEXT_BOX = 4,
    MULTILINE_TEXT_BOX = 5,
    READ_ONLY_TEXT_BOX = 6,
    READ_ONLY_MULTILINE_TEXT_BOX = 7,
    COMBO_BOX = 8,
    READ_ONLY_COMBO_BOX = 9,
    CHECK_BOX = 10,
    RADIO_BOX = 11,
    CHECK_LIST = 12,
    BUTTON = 13,
    NOTEBOOK = 14,
    STRING = 15
};

enum ActionType : int {
    MOVE_FILE = 0,
    COPY_FILE = 1,
    COPY_DIR = 2,
    DELETE_FILE = 3,
    REPLACE_TEXT = 4,
    RUN_PROGRAM = 5,
    SHOW_ELEMENT = 6,
    SAVE_DATA = 7,
    LOAD_DATA = 8,
    MESSAGE_BOX = 9,
    CUSTOM_ACTION = 10,
    CLOSE_FRAME = 11,
    ADD_DATA = 12,
    SET_DATA = 13,
    RENAME_EXTENSION = 14
};

enum ConditionType : int { ELEMENT_VISIBLE = 0, COMPARE_VALUE = 1, FILE_EXISTS = 2 };

enum ParameterType : int { TEXT = 0, ELEMENT_VALUE = 1, REGISTRY_VALUE = 2 };

enum TriggerEvent : int {
    SELECTION_CHANGED = 0,
    TEXT_CHANGED = 1,
    PROGRAM_STARTS = 2,
    FRAME_CLOSES = 3,
    BUTTON_PRESSED = 4
};

namespace runcard {

// Script words to codes (exact, case-sensitive); false for an unknown word.
bool ElementTypeFromWord(const wxString& word, ElementType* type);
bool ConditionTypeFromWord(const wxString& word, ConditionType* type);
bool ParameterTypeFromWord(const wxString& word, ParameterType* type);
bool TriggerEventFromWord(const wxString& word, TriggerEvent* event);
// A predefined action's code for its ID; any other ID names a custom action.
ActionType ActionTypeFromID(const wxString& id);

// The script word of an event ("TextChanged"), empty for an unknown code.
wxString TriggerEventWord(TriggerEvent event);

} // namespace runcard
