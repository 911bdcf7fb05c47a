#pragma once
// The registries, factories and XML script parser wired as start-up wires
// them, with the real element factory making real toolkit windows (under
// Xvfb). A script is written to a file and parsed; what the parser and the
// factories report is kept in the fixture's sink. The toolkit's own log
// messages (a picture that cannot be read, say) are kept too, apart, so no
// log dialog ever shows.

#include "gui_test.h"
#include "runcard/elements/windows/wx_element_factory.h"
#include "runcard/script/xml_script_parser.h"
#include "script_fixture.h"
#include "temp_dir.h"

#include <string>
#include <wx/log.h>
#include <wx/window.h>

// Keeps every message the toolkit logs.
class KeepingLog : public wxLog {
public:
    std::vector<std::string> messages;

protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        messages.push_back(message.utf8_string());
    }
};

class WindowScriptTest : public ScriptTest {
protected:
    WindowScriptTest()
    {
        previousLog = wxLog::SetActiveTarget(&toolkitLog);
        elements.SetGraphicElementHandler(&windows);
        elements.SetTriggerHandler(&triggers);
        elements.SetErrorInterface(&sink);
        elements.SetDataHandler(&data);
        parser.SetErrorInterface(&sink);
        parser.SetElementFactory(&elements);
        parser.SetActionFactory(&actionFactory);
        parser.SetTriggerFactory(&triggerFactory);
        parser.SetParameterFactory(&parameterFactory);
        parser.SetConditionFactory(&conditionFactory);
    }
    ~WindowScriptTest() override
    {
        guitest::DestroyTopLevelWindows();
        wxLog::SetActiveTarget(previousLog);
    }

    // Parses a script given as the children of "root".
    bool ParseRoot(const std::string& children) { return ParseDocument("<root>" + children + "</root>"); }
    bool ParseDocument(const std::string& document)
    {
        const std::string path = dir / ("script" + std::to_string(++scripts) + ".xml");
        TempDir::WriteFile(path, document);
        return parser.Parse(wxString::FromUTF8(path));
    }

    template <class Element>
    Element* Window(const char* id)
    {
        return dynamic_cast<Element*>(windows.FindByID(wxString::FromUTF8(id)));
    }
    DataInterface* Data(const char* id) { return data.FindByID(wxString::FromUTF8(id)); }
    wxString ValueOf(const char* id)
    {
        DataInterface* element = Data(id);
        return element ? element->GetValue() : wxS("<none>");
    }

    TempDir dir;
    KeepingLog toolkitLog;
    wxLog* previousLog = nullptr;
    WxElementFactory elements;
    XMLScriptParser parser;
    int scripts = 0;
};

// An "Element" of a script, built from its children.
inline std::string ElementXml(const std::string& id, const std::string& type, const std::string& parent,
                              const std::string& more = std::string())
{
    std::string xml = "<Element><ID>" + id + "</ID><Type>" + type + "</Type>";
    if (!parent.empty())
        xml += "<Parent>" + parent + "</Parent>";
    return xml + more + "</Element>";
}

inline std::string LookXml(const std::string& x, const std::string& y, const std::string& width,
                           const std::string& height)
{
    return "<Look><X>" + x + "</X><Y>" + y + "</Y><Width>" + width + "</Width><Height>" + height +
           "</Height></Look>";
}
