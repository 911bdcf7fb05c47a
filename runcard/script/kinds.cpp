/*
 * Maps the script's words for element, action, condition, parameter and event kinds to their enum
 * codes, and event codes back to words. Each table pairs an ASCII word with its code, and one
 * template scans a table in order, stopping at the first exact, case-sensitive match, so
 * "textchanged" is unknown. Actions differ from the other kinds: an ID with no table entry is not
 * an error but names a custom action.
 */
#include "runcard/script/kinds.h"

#include <iterator>

namespace runcard {
namespace {

// One table row; the word stays a narrow literal and is widened only when compared.
template <class Code>
struct Word {
    const char* word;
    Code code;
};

const Word<ElementType> kElementWords[] = {
    {"String", STRING},
    {"Frame", FRAME},
    {"Panel", PANEL},
    {"StaticBox", STATIC_BOX},
    {"StaticText", STATIC_TEXT},
    {"TextBox", TEXT_BOX},
    {"MultilineTextBox", MULTILINE_TEXT_BOX},
    {"ReadOnlyTextBox", READ_ONLY_TEXT_BOX},
    {"ReadOnlyMultilineTextBox", READ_ONLY_MULTILINE_TEXT_BOX},
    {"ComboBox", COMBO_BOX},
    {"ReadOnlyComboBox", READ_ONLY_COMBO_BOX},
    {"CheckBox", CHECK_BOX},
    {"RadioBox", RADIO_BOX},
    {"CheckList", CHECK_LIST},
    {"Button", BUTTON},
    {"Notebook", NOTEBOOK},
};

const Word<ActionType> kActionWords[] = {
    {"MoveFile", MOVE_FILE},
    {"CopyFile", COPY_FILE},
    {"CopyDir", COPY_DIR},
    {"DeleteFile", DELETE_FILE},
    {"ReplaceText", REPLACE_TEXT},
    {"RunProgram", RUN_PROGRAM},
    {"ShowElement", SHOW_ELEMENT},
    {"SaveData", SAVE_DATA},
    {"LoadData", LOAD_DATA},
    {"MessageBox", MESSAGE_BOX},
    {"CloseFrame", CLOSE_FRAME},
    {"AddData", ADD_DATA},
    {"SetData", SET_DATA},
    {"RenameExtension", RENAME_EXTENSION},
};

const Word<ConditionType> kConditionWords[] = {
    {"ElementVisible", ELEMENT_VISIBLE},
    {"CompareValue", COMPARE_VALUE},
    {"FileExists", FILE_EXISTS},
};

const Word<ParameterType> kParameterWords[] = {
    {"Text", TEXT},
    {"ElementValue", ELEMENT_VALUE},
    {"RegistryValue", REGISTRY_VALUE},
};

const Word<TriggerEvent> kEventWords[] = {
    {"SelectionChanged", SELECTION_CHANGED},
    {"TextChanged", TEXT_CHANGED},
    {"ProgramStarts", PROGRAM_STARTS},
    {"FrameCloses", FRAME_CLOSES},
    {"ButtonPressed", BUTTON_PRESSED},
};

// On a miss *code is left untouched, which ActionTypeFromID relies on for its default.
template <class Code, size_t N>
bool Lookup(const Word<Code> (&table)[N], const wxString& word, Code* code)
{
    for (const Word<Code>& entry : table) {
        // Widening each literal per comparison keeps the tables constant data; the longest table
        // has sixteen rows.
        if (word == wxString::FromAscii(entry.word)) {
            *code = entry.code;
            return true;
        }
    }
    return false;
}

} // namespace

bool ElementTypeFromWord(const wxString& word, ElementType* type)
{
    return Lookup(kElementWords, word, type);
}

bool ConditionTypeFromWord(const wxString& word, ConditionType* type)
{
    return Lookup(kConditionWords, word, type);
}

bool ParameterTypeFromWord(const wxString& word, ParameterType* type)
{
    return Lookup(kParameterWords, word, type);
}

bool TriggerEventFromWord(const wxString& word, TriggerEvent* event)
{
    return Lookup(kEventWords, word, event);
}

ActionType ActionTypeFromID(const wxString& id)
{
    // Preset to CUSTOM_ACTION and kept when Lookup finds nothing, so "MyAction" yields
    // CUSTOM_ACTION while "CopyFile" yields COPY_FILE; the lookup's own result is not needed.
    ActionType type = CUSTOM_ACTION;
    Lookup(kActionWords, id, &type);
    return type;
}

wxString TriggerEventWord(TriggerEvent event)
{
    // The reverse scan; a code outside the table, such as 9, falls through to the empty string.
    for (const Word<TriggerEvent>& entry : kEventWords) {
        if (entry.code == event)
            return wxString::FromAscii(entry.word);
    }
    return wxString();
}

} // namespace runcard
