#include "runcard/script/xml_script_parser.h"

#include "runcard/app/error_interface.h"
#include "runcard/script/action.h"
#include "runcard/script/action_factory.h"
#include "runcard/script/condition.h"
#include "runcard/script/condition_factory.h"
#include "runcard/script/parameter.h"
#include "runcard/script/parameter_factory.h"
#include "runcard/script/script_values.h"
#include "runcard/script/text.h"
#include "runcard/script/trigger_factory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <tinyxml.h>
#include <unistd.h>

ScriptFileParser::~ScriptFileParser() = default;

namespace {

// The children that make parameters, and their kinds.
bool ParameterTypeOf(const TiXmlElement* child, ParameterType* type)
{
    const char* name = child->Value();
    if (std::strcmp(name, "Text") == 0)
        *type = TEXT;
    else if (std::strcmp(name, "ElementValue") == 0)
        *type = ELEMENT_VALUE;
    else if (std::strcmp(name, "RegistryValue") == 0)
        *type = REGISTRY_VALUE;
    else
        return false;
    return true;
}

unsigned CountChildren(const TiXmlElement* node, const char* name)
{
    unsigned count = 0;
    for (const TiXmlElement* child = node->FirstChildElement(name); child;
         child = child->NextSiblingElement(name))
        ++count;
    return count;
}

// TinyXML gives texts as the file's bytes (or UTF-8 for a document it knows
// to be UTF-8). A declared encoding other than UTF-8 means single bytes.
bool DeclaresSingleByteEncoding(const TiXmlDocument& document)
{
    for (const TiXmlNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        if (const TiXmlDeclaration* declaration = node->ToDeclaration()) {
            const char* encoding = declaration->Encoding();
            return encoding && *encoding && strcasecmp(encoding, "UTF-8") != 0 &&
                   strcasecmp(encoding, "UTF8") != 0;
        }
        if (node->ToElement())
            break;
    }
    return false;
}

// The library reads and frees each level of nested elements by recursion,
// so a document nested deeply enough (a few ten thousand levels) overflows
// the stack. Scripts nest a few levels; deeper ones are refused before the
// library sees them.
constexpr int kMaxElementDepth = 1000;

// Where the elements of an XML text first nest deeper than the limit: its
// row, counted from 1, or 0 when they never do. Start tags open a level and
// end tags close one; comments, CDATA sections, declarations and processing
// instructions are stepped over, and so are quoted attribute values. Where
// this reading and the library's differ the text is not well-formed, and
// the library stops at the error before it nests any deeper.
int RowPastDepthLimit(const std::string& text)
{
    int depth = 0;
    int row = 1;
    size_t counted = 0;
    auto skipTo = [&text](size_t from, const char* end) {
        const size_t at = text.find(end, from);
        return at == std::string::npos ? text.size() : at + std::strlen(end);
    };
    for (size_t i = text.find('<'); i < text.size(); i = text.find('<', i)) {
        if (text.compare(i, 4, "<!--") == 0) {
            i = skipTo(i + 4, "-->");
        } else if (text.compare(i, 9, "<![CDATA[") == 0) {
            i = skipTo(i + 9, "]]>");
        } else if (i + 1 < text.size() && (text[i + 1] == '?' || text[i + 1] == '!')) {
            i = skipTo(i + 2, ">");
        } else if (i + 1 < text.size() && text[i + 1] == '/') {
            depth = depth > 0 ? depth - 1 : 0;
            i = skipTo(i + 2, ">");
        } else {
            size_t end = i + 1;
            char quote = 0;
            for (; end < text.size(); ++end) {
                const char c = text[end];
                if (quote)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '>')
                    break;
            }
            if (end >= text.size())
                break;
            if (text[end - 1] != '/' && ++depth > kMaxElementDepth) {
                for (; counted < i; ++counted)
                    row += text[counted] == '\n';
                return row;
            }
            i = end + 1;
        }
    }
    return 0;
}

// The text as the library's own file loading hands it to its parser: up to
// the first zero byte, each CR LF and each lone CR made LF. Then more zero
// bytes than a UTF-8 sequence is long: the library steps over a whole
// sequence at once, without looking at the bytes it steps over, so a lead
// byte among the last bytes would take it past a single closing zero and
// on through whatever memory follows the text.
std::string PaddedText(const std::string& text)
{
    constexpr size_t kPadding = 8;
    const size_t end = std::min(text.find('\0'), text.size());
    std::string padded;
    padded.reserve(end + kPadding);
    for (size_t i = 0; i < end; ++i) {
        if (text[i] != '\r')
            padded += text[i];
        else if (i + 1 == end || text[i + 1] != '\n')
            padded += '\n';
    }
    padded.append(kPadding, '\0');
    return padded;
}

// Loads a regular file only: a directory has no text, and a pipe would make
// the read wait for a writer. Anything else fails as a file that cannot be opened.
// A document nested too deeply fails with the row where it goes too deep
// and a description of its own.
bool LoadDocument(TiXmlDocument* document, const wxString& fileName, int* deepRow)
{
    *deepRow = 0;
    const wxScopedCharBuffer path = fileName.fn_str();
    const int fd = path.data() ? open(path.data(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    struct stat status;
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd >= 0)
            close(fd);
        document->SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(fd, "rb");
    if (!file) {
        close(fd);
        document->SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        return false;
    }
    std::string text;
    char chunk[1 << 14];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        text.append(chunk, n);
    std::fclose(file);
    *deepRow = RowPastDepthLimit(text);
    if (*deepRow != 0)
        return false;
    document->Parse(PaddedText(text).c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document->Error();
}

} // namespace

void XMLScriptParser::Report(const wxString& message) const
{
    if (m_errorInterface)
        m_errorInterface->Report(message);
}

wxString XMLScriptParser::Text(const TiXmlElement* element) const
{
    const char* text = element ? element->GetText() : nullptr;
    if (!text)
        return wxString();
    const size_t length = std::strlen(text);
    return m_singleByte ? runcard::BytesToText(text, length) : runcard::Utf8OrLatin1ToText(text, length);
}

wxString XMLScriptParser::ChildText(const TiXmlElement* node, const char* name) const
{
    return Text(node->FirstChildElement(name));
}

bool XMLScriptParser::Parse(const wxString& fileName)
{
    TiXmlDocument document;
    int deepRow = 0;
    if (!LoadDocument(&document, fileName, &deepRow)) {
        Report(wxS("XMLScriptParser: Couldn't load file: ") + fileName);
        Report(wxS("Error Parsing file: ") + fileName);
        if (deepRow > 0) {
            Report(wxString::Format(wxS("Row: %d Description: Elements nested more than %d deep."),
                                    deepRow, kMaxElementDepth));
            return false;
        }
        const char* description = document.ErrorDesc();
        Report(wxString::Format(wxS("Row: %d Description: "), document.ErrorRow()) +
               wxString::FromUTF8(description ? description : ""));
        return false;
    }
    m_singleByte = DeclaresSingleByteEncoding(document);
    const bool read = ParseRoot(document);
    if (!read)
        Report(wxS("Parsing failed: ") + fileName);
    return read;
}

bool XMLScriptParser::CheckInitialized()
{
    return CheckFactories();
}

bool XMLScriptParser::CheckFactories()
{
    if (!m_elementFactory)
        Report(wxS("Parser: ElementFactory not initialized."));
    else if (!m_actionFactory)
        Report(wxS("Parser: ActionFactory not initialized."));
    else if (!m_triggerFactory)
        Report(wxS("Parser: TriggerFactory not initialized."));
    else if (!m_conditionFactory)
        Report(wxS("Parser: ConditionFactory not initialized."));
    else if (!m_parameterFactory)
        Report(wxS("Parser: ParameterFactory not initialized."));
    else
        return true;
    return false;
}

bool XMLScriptParser::ParseRoot(const TiXmlDocument& document)
{
    if (!CheckFactories())
        return false;
    const TiXmlElement* root = document.FirstChildElement("root");
    if (!root) {
        Report(wxS("XMLScriptParser: Cand find root element in xml file. "));
        return false;
    }
    for (const TiXmlElement* node = root->FirstChildElement("Element"); node;
         node = node->NextSiblingElement("Element"))
        ParseElement(node);
    // A custom action stays registered by its creation; a predefined action
    // read here is used by nothing.
    for (const TiXmlElement* node = root->FirstChildElement("Action"); node;
         node = node->NextSiblingElement("Action"))
        ParseAction(node);
    for (const TiXmlElement* node = root->FirstChildElement("Trigger"); node;
         node = node->NextSiblingElement("Trigger"))
        ParseTrigger(node);
    return true;
}

void XMLScriptParser::ParseElement(const TiXmlElement* node)
{
    const TiXmlElement* idNode = node->FirstChildElement("ID");
    if (!idNode) {
        Report(wxS("XMLScriptParser: Element does not have ID."));
        return;
    }
    const wxString id = Text(idNode);
    const TiXmlElement* typeNode = node->FirstChildElement("Type");
    if (!typeNode) {
        Report(wxS("XMLScriptParser: Element: ") + id + wxS(" does not have Type."));
        return;
    }
    const wxString parentID = ChildText(node, "Parent");
    const wxString typeText = Text(typeNode);
    ElementType type;
    if (!runcard::ElementTypeFromWord(typeText, &type)) {
        Report(wxS("Unknown Element Type: ") + typeText);
        return;
    }
    if (!m_elementFactory->CreateElement(id, type, parentID))
        return;

    // The settings always come in this order, whatever the document's.
    if (const TiXmlElement* cmdLine = node->FirstChildElement("CmdLine"))
        m_elementFactory->SetCmdLine(Text(cmdLine));
    const wxString label = ChildText(node, "Label");
    const wxString toolTip = ChildText(node, "ToolTip");
    if (!label.empty() || !toolTip.empty())
        m_elementFactory->SetLabelAndToolTip(label, toolTip);
    if (const TiXmlElement* image = node->FirstChildElement("Image"))
        m_elementFactory->SetImage(Text(image));
    if (const TiXmlElement* colour = node->FirstChildElement("BackgroundColor"))
        m_elementFactory->SetBackground(ParseColour(colour));
    if (const TiXmlElement* colour = node->FirstChildElement("ForegroundColor"))
        m_elementFactory->SetForeground(ParseColour(colour));
    if (const TiXmlElement* look = node->FirstChildElement("Look"))
        m_elementFactory->SetLook(ChildText(look, "X"), ChildText(look, "Y"),
                                  ChildText(look, "Width"), ChildText(look, "Height"));
    if (const TiXmlElement* values = node->FirstChildElement("Values")) {
        wxArrayString texts;
        for (const TiXmlElement* text = values->FirstChildElement("Text"); text;
             text = text->NextSiblingElement("Text"))
            texts.Add(runcard::ReplaceEscapes(Text(text)));
        m_elementFactory->SetValues(texts);
    }
}

runcard::ElementColour XMLScriptParser::ParseColour(const TiXmlElement* node)
{
    unsigned char components[3] = {0, 0, 0};
    const char* names[3] = {"R", "G", "B"};
    for (int i = 0; i < 3; ++i) {
        const TiXmlElement* child = node->FirstChildElement(names[i]);
        if (!child)
            continue;
        const wxString text = Text(child);
        bool valid = false;
        components[i] = runcard::ReadColourComponent(text, &valid);
        if (!valid)
            Report(wxS("XML Parser: Invalid color value: ") + text);
    }
    runcard::ElementColour colour;
    colour.red = components[0];
    colour.green = components[1];
    colour.blue = components[2];
    colour.alpha = 255;
    return colour;
}

void XMLScriptParser::ParseParameters(const TiXmlElement* node,
                                      const std::function<void(Parameter*)>& add)
{
    for (const TiXmlElement* child = node->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        ParameterType type;
        if (ParameterTypeOf(child, &type))
            add(m_parameterFactory->CreateParameter(Text(child), type));
    }
}

void XMLScriptParser::ParseConditions(const TiXmlElement* node, const wxString& owner,
                                      const std::function<void(ConditionInterface*)>& add)
{
    // All "If" conditions come before all "IfNot" ones, whatever the
    // document order. A condition that could not be made still takes its
    // place (as a null), so it can never let the actions run.
    for (const TiXmlElement* child = node->FirstChildElement("If"); child;
         child = child->NextSiblingElement("If")) {
        ConditionInterface* condition = ParseCondition(child, false);
        if (!condition)
            Report(wxS("Invalid If Condition in Action: ") + owner);
        add(condition);
    }
    for (const TiXmlElement* child = node->FirstChildElement("IfNot"); child;
         child = child->NextSiblingElement("IfNot")) {
        ConditionInterface* condition = ParseCondition(child, true);
        if (!condition)
            Report(wxS("Invalid IfNot Condition in Action: ") + owner);
        add(condition);
    }
}

Action* XMLScriptParser::ParseAction(const TiXmlElement* node)
{
    const TiXmlElement* idNode = node->FirstChildElement("ID");
    if (!idNode) {
        Report(wxS("Action withought ID. Skipping."));
        return nullptr;
    }
    const wxString id = Text(idNode);
    ActionFactory factory(*m_actionFactory);
    const ActionType type = runcard::ActionTypeFromID(id);

    if (type != CUSTOM_ACTION || id.empty()) {
        // "MoveFile" and an empty ID make nothing; the steps below then run
        // against no action and the factory reports each of them.
        if (type != CUSTOM_ACTION && !factory.CreateAction(type, wxString()))
            return nullptr;
        factory.SetParameterCount(CountParameters(node));
        ParseParameters(node, [&](Parameter* parameter) { factory.AddParameter(parameter); });
        return factory.GetCurrent();
    }

    // A custom action already defined is the same action wherever it is
    // named; the rest of this node is not read.
    if (Action* known = factory.FindActionQuietly(id))
        return known;
    if (!factory.CreateAction(CUSTOM_ACTION, id))
        return nullptr;
    factory.SetConditionCount(CountConditions(node));
    if (const TiXmlElement* cmdLine = node->FirstChildElement("CmdLine"))
        factory.SetCmdLine(Text(cmdLine));
    ParseConditions(node, id, [&](ConditionInterface* condition) { factory.AddCondition(condition); });
    const unsigned actions = CountActions(node);
    if (actions == 0)
        Report(wxS("Custome Action: ") + id + wxS(" Has no Actions defined. Please recheck this ID."));
    factory.SetActionCount(actions);
    for (const TiXmlElement* child = node->FirstChildElement("Action"); child;
         child = child->NextSiblingElement("Action"))
        factory.AddAction(ParseAction(child));
    return factory.GetCurrent();
}

ConditionInterface* XMLScriptParser::ParseCondition(const TiXmlElement* node, bool negate)
{
    const TiXmlElement* idNode = node->FirstChildElement("ID");
    if (!idNode)
        return nullptr;
    const wxString id = Text(idNode);
    ConditionType type;
    if (id == wxS("ElementVisible")) {
        type = ELEMENT_VISIBLE;
    } else if (id == wxS("CompareValue")) {
        type = COMPARE_VALUE;
    } else if (id == wxS("FileExists")) {
        type = FILE_EXISTS;
    } else {
        Report(wxS("Unknown Condition ID: ") + id);
        return nullptr;
    }
    if (!m_conditionFactory->CreateCondition(type, negate))
        return nullptr;
    m_conditionFactory->SetParameterCount(CountParameters(node));
    ParseParameters(node, [&](Parameter* parameter) { m_conditionFactory->AddParameter(parameter); });
    return m_conditionFactory->GetCurrent();
}

void XMLScriptParser::ParseTrigger(const TiXmlElement* node)
{
    const TiXmlElement* elementNode = node->FirstChildElement("ElementID");
    if (!elementNode) {
        Report(wxS("Trigger withought ElementID. Skipping."));
        return;
    }
    const TiXmlElement* eventNode = node->FirstChildElement("Event");
    if (!eventNode) {
        Report(wxS("Trigger withought Event. Skipping."));
        return;
    }
    const wxString elementID = Text(elementNode);
    const wxString eventText = Text(eventNode);
    TriggerEvent event;
    if (!runcard::TriggerEventFromWord(eventText, &event)) {
        Report(wxS("Unknow Trigger Event: ") + eventText);
        return;
    }
    if (!m_triggerFactory->CreateTrigger(elementID, event))
        return;
    m_triggerFactory->SetConditionCount(CountConditions(node));
    m_triggerFactory->SetActionCount(CountActions(node));
    ParseConditions(node, elementID,
                    [&](ConditionInterface* condition) { m_triggerFactory->AddCondition(condition); });
    for (const TiXmlElement* child = node->FirstChildElement("Action"); child;
         child = child->NextSiblingElement("Action"))
        m_triggerFactory->AddAction(ParseAction(child));
}

unsigned XMLScriptParser::CountConditions(const TiXmlElement* node)
{
    return CountChildren(node, "If") + CountChildren(node, "IfNot");
}

unsigned XMLScriptParser::CountActions(const TiXmlElement* node)
{
    return CountChildren(node, "Action");
}

unsigned XMLScriptParser::CountParameters(const TiXmlElement* node)
{
    unsigned count = 0;
    for (const TiXmlElement* child = node->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        ParameterType type;
        if (ParameterTypeOf(child, &type))
            ++count;
    }
    return count;
}
