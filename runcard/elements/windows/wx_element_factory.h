#pragma once
// The element factory of the running program: makes each script element as
// its toolkit control under its parent window, registers it (window
// elements with the GraphicElementHandler, data elements with the
// DataHandler, and the TriggerHandler in elements whose events fire
// triggers), and applies the element's settings to it.
//
// Parents: only frames, panels and static boxes hold child windows. A frame
// needs no parent (one that names no usable parent is reported and made as
// a top-level window); a "String" has no window. Every other element whose
// "Parent" is missing, is "NULL", names no window element or names one that
// cannot hold windows is reported and not made.
//
// An element whose ID an element of the same registry already has is
// reported and made all the same: lookups by ID answer the first one. So is
// an element "MainFrame" that is not a frame: only a frame can be the
// program's main window.
//
// The factory owns the window-less strings it makes (they live as long as
// the factory, which is the whole run); windows belong to their parents.

#include "runcard/script/element_factory.h"

#include <memory>
#include <vector>

class DataHandler;
class DataInterface;
class ErrorInterface;
class GraphicElementHandler;
class GUIInterface;
class SimpleString;
class TriggerHandler;

class WxElementFactory : public ElementFactory {
public:
    WxElementFactory();
    ~WxElementFactory();
    WxElementFactory(const WxElementFactory&) = delete;
    WxElementFactory& operator=(const WxElementFactory&) = delete;

    void SetGraphicElementHandler(GraphicElementHandler* handler) { m_graphicElementHandler = handler; }
    void SetTriggerHandler(TriggerHandler* handler) { m_triggerHandler = handler; }
    void SetErrorInterface(ErrorInterface* errorInterface) { m_errorInterface = errorInterface; }
    void SetDataHandler(DataHandler* handler) { m_dataHandler = handler; }

    bool CreateElement(const wxString& id, ElementType type, const wxString& parentID) override;
    // Height, Width, X and Y are read in this order (their reports come in
    // it), each held to what a window can take, then set as X, Y, Height,
    // Width.
    void SetLook(const wxString& x, const wxString& y, const wxString& width,
                 const wxString& height) override;
    // Both are set, an empty one included.
    void SetLabelAndToolTip(const wxString& label, const wxString& toolTip) override;
    void SetBackground(const runcard::ElementColour& colour) override;
    void SetForeground(const runcard::ElementColour& colour) override;
    // Backslashes in the file name are taken as "/".
    void SetImage(const wxString& fileName) override;
    void SetCmdLine(const wxString& name) override;
    void SetValues(const wxArrayString& values) override;
    wxWindow* GetCurrentWindow() const override;
    wxWindow* GetMainFrame() const override;

    GUIInterface* GetCurrentGuiElement() const { return m_currentGuiElement; }
    DataInterface* GetCurrentDataElement() const { return m_currentDataElement; }

private:
    enum class ParentKind { None, NotFound, CannotHold, Window };
    struct ParentWindow {
        ParentKind kind = ParentKind::None;
        wxWindow* window = nullptr;
    };

    ParentWindow FindParentWindow(const wxString& parentID, const wxString& id);
    // The parent for a control; null (after a report) when it cannot be made.
    wxWindow* ControlParent(const wxString& parentID, const wxString& id);
    void GiveTriggerHandler(GUIInterface* element, const wxString& id);
    void RegisterDataElement(GUIInterface* element, const wxString& id);
    // An ID that an element of the same registry already has, and an
    // element "MainFrame" that is not a frame, are reported.
    void ReportIDProblems(const wxString& id, ElementType type) const;
    bool RegisterComboBox(GUIInterface* element, const wxString& id);
    bool CheckHandlers();
    bool RequireGuiElement();
    bool RequireDataElement();
    int ParseX(const wxString& text);
    int ParseY(const wxString& text);
    int ParseWidth(const wxString& text);
    int ParseHeight(const wxString& text);
    int ParseLookValue(int which, const wxString& text);
    void Report(const wxString& message) const;

    GraphicElementHandler* m_graphicElementHandler = nullptr;
    TriggerHandler* m_triggerHandler = nullptr;
    ErrorInterface* m_errorInterface = nullptr;
    DataHandler* m_dataHandler = nullptr;
    GUIInterface* m_currentGuiElement = nullptr;
    DataInterface* m_currentDataElement = nullptr;
    std::vector<std::unique_ptr<SimpleString>> m_strings;
};
