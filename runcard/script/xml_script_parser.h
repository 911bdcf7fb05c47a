#pragma once
// Reads an XML script and builds it through the five factories, in three
// passes over the children of "root": every "Element" first, then every
// "Action" (custom actions become known by name), then every "Trigger". So
// each element exists before anything refers to it, and every trigger can
// name every custom action defined under "root". Values are the texts of
// child elements (never attributes), found by exact name among direct
// children; a missing child or one without text reads as empty text.
//
// Every problem is reported as one line through the error sink and reading
// goes on with the next node; nothing built before is undone. The parser
// owns nothing it builds: the factories register it.

#include "runcard/script/script_file_parser.h"
#include "runcard/script/element_factory.h"
#include "runcard/script/kinds.h"

#include <functional>
#include <wx/string.h>

class Action;
class ActionFactory;
class ConditionFactory;
class ConditionInterface;
class ErrorInterface;
class Parameter;
class ParameterFactory;
class TiXmlDocument;
class TiXmlElement;
class TriggerFactory;

class XMLScriptParser : public ScriptFileParser {
public:
    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }
    void SetElementFactory(ElementFactory* factory) { m_elementFactory = factory; }
    void SetActionFactory(ActionFactory* factory) { m_actionFactory = factory; }
    void SetTriggerFactory(TriggerFactory* factory) { m_triggerFactory = factory; }
    void SetParameterFactory(ParameterFactory* factory) { m_parameterFactory = factory; }
    void SetConditionFactory(ConditionFactory* factory) { m_conditionFactory = factory; }

    // A file that cannot be loaded as XML is reported with the library's
    // row and description; one without "root" is reported too. Both answer
    // false with nothing built.
    bool Parse(const wxString& fileName) override;
    bool CheckInitialized() override;

private:
    bool CheckFactories();
    bool ParseRoot(const TiXmlDocument& document);
    void ParseElement(const TiXmlElement* node);
    runcard::ElementColour ParseColour(const TiXmlElement* node);
    // A nested read gets an action factory of its own, so the action being
    // built by its caller stays current there.
    Action* ParseAction(const TiXmlElement* node);
    ConditionInterface* ParseCondition(const TiXmlElement* node, bool negate);
    void ParseTrigger(const TiXmlElement* node);
    // "If" children, then "IfNot" children, each made and handed to add (a
    // null for one that could not be made); owner names the trigger or
    // action in the reports.
    void ParseConditions(const TiXmlElement* node, const wxString& owner,
                         const std::function<void(ConditionInterface*)>& add);
    // "Text", "ElementValue" and "RegistryValue" children in document order,
    // each made and handed to add (a null for one that could not be made).
    void ParseParameters(const TiXmlElement* node, const std::function<void(Parameter*)>& add);

    static unsigned CountConditions(const TiXmlElement* node);
    static unsigned CountActions(const TiXmlElement* node);
    static unsigned CountParameters(const TiXmlElement* node);

    // The text of an element, or of a node's first child of that name;
    // empty when there is none.
    wxString Text(const TiXmlElement* element) const;
    wxString ChildText(const TiXmlElement* node, const char* name) const;
    void Report(const wxString& message) const;

    ErrorInterface* m_errorInterface = nullptr;
    ElementFactory* m_elementFactory = nullptr;
    ActionFactory* m_actionFactory = nullptr;
    TriggerFactory* m_triggerFactory = nullptr;
    ConditionFactory* m_conditionFactory = nullptr;
    ParameterFactory* m_parameterFactory = nullptr;
    // The document being read declares a single-byte encoding.
    bool m_singleByte = false;
};
