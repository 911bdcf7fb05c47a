// Test main for programs with windows: starts the toolkit with a real wxApp
// and an active event loop, turns toolkit asserts into test failures, and
// cancels any modal dialog no test expected (an unanswered one would hang
// the run). Expected dialogs are answered with wxTEST_DIALOG.
#include "gui_test.h"
#include "wx_asserts.h"

#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

int g_realModalRuns = 0;

class FallbackModalHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (g_realModalRuns > 0)
            return wxID_NONE;
        ADD_FAILURE() << "A modal dialog nobody expected was shown: \""
                      << dialog->GetTitle().utf8_string() << "\"; it was cancelled.";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

wxEventLoopBase* g_loop = nullptr;

// GTK, GDK and GLib report a misuse (a size they cannot take, a failed
// precondition) as a critical message or a warning on standard error and go
// on; a test run would pass over it unseen. Every such message fails the
// test that is running. They come as structured messages (g_warning in
// GTK and GDK) or through g_log (a failed precondition), and both reach
// GLib's log writer, which is replaced here; other messages go on to GLib's
// own writer. GLib is looked up at run time like GDK below, so the tests
// need no GTK headers.
constexpr unsigned kGLogLevelCritical = 1u << 3;
constexpr unsigned kGLogLevelWarning = 1u << 4;
constexpr int kGLogWriterHandled = 1;

struct GLogField {
    const char* key;
    const void* value;
    long length;  // -1: a text closed by a zero byte
};
using LogWriter = int (*)(unsigned, const GLogField*, size_t, void*);
LogWriter g_defaultWriter = nullptr;

std::string FieldText(const GLogField* fields, size_t count, const char* key)
{
    for (size_t i = 0; i < count; ++i) {
        if (std::string(fields[i].key) == key && fields[i].value) {
            const char* text = static_cast<const char*>(fields[i].value);
            return fields[i].length < 0 ? std::string(text) : std::string(text, fields[i].length);
        }
    }
    return std::string();
}

int FailOnToolkitMessage(unsigned level, const GLogField* fields, size_t count, void* data)
{
    if (!(level & (kGLogLevelCritical | kGLogLevelWarning)))
        return g_defaultWriter(level, fields, count, data);
    const std::string domain = FieldText(fields, count, "GLIB_DOMAIN");
    ADD_FAILURE() << (domain.empty() ? "GLib" : domain)
                  << ((level & kGLogLevelCritical) ? "-CRITICAL: " : "-WARNING: ")
                  << FieldText(fields, count, "MESSAGE");
    return kGLogWriterHandled;
}

void InstallToolkitMessagesAsTestFailures()
{
    using SetWriter = void (*)(LogWriter, void*, void (*)(void*));
    const auto setWriter = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
    g_defaultWriter = reinterpret_cast<LogWriter>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
    if (!setWriter || !g_defaultWriter) {
        fprintf(stderr, "GLib's g_log_set_writer_func is not loaded.\n");
        std::exit(1);
    }
    setWriter(FailOnToolkitMessage, nullptr, nullptr);
}

// A process the program started; it is stopped when the object goes.
class ChildProcess {
public:
    ~ChildProcess()
    {
        if (pid_ <= 0)
            return;
        // A child that does not end on the request (a window manager busy
        // with a display that goes away) must not hold the test run: after
        // a few seconds it is killed.
        kill(pid_, SIGTERM);
        for (int wait = 0; wait < 500; ++wait) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_)
                return;
            usleep(10000);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

protected:
    pid_t pid_ = -1;
};

// An X server of the program's own, for tests that move the display's one
// pointer and click (wxUIActionSimulator): on the display that the test
// programs running beside it share, one of their windows can lie under the
// pointer and take the click. The test command asks for it with
// LEVYSCOPE_OWN_DISPLAY=1 (or =wm, with a window manager on it, below). The
// server picks a free display number itself and says which; it ends with
// this process.
class OwnDisplay : public ChildProcess {
public:
    // The display's name (":N"), or empty when the server did not start.
    std::string Start()
    {
        int ready[2];
        if (pipe(ready) != 0)
            return std::string();
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        std::string number;
        char c;
        while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        return number.empty() ? std::string() : ":" + number;
    }
};

// A window manager (openbox) on the program's own display, asked for with
// LEVYSCOPE_OWN_DISPLAY=wm: under one a frame's decorations take part of its
// size, and GTK shows a new top-level window only once the manager has told
// the size of its decorations. Openbox says it is ready by running its
// start-up command, which makes a file; the toolkit must not start before
// that, as GDK looks for a window manager at most every 15 seconds. It ends
// with this process.
class WindowManager : public ChildProcess {
public:
    bool Start(const std::string& display)
    {
        char ready[] = "/tmp/window-manager-ready-XXXXXX";
        const int file = mkstemp(ready);
        if (file < 0)
            return false;
        close(file);
        unlink(ready);
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            setenv("DISPLAY", display.c_str(), 1);
            // Its notes (a missing menu file) are not the tests' output.
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            const std::string startup = std::string("touch ") + ready;
            execlp("openbox", "openbox", "--sm-disable", "--startup", startup.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int wait = 0; pid_ > 0 && wait < 1000; ++wait) {
            if (access(ready, F_OK) == 0) {
                unlink(ready);
                return true;
            }
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            usleep(10000);
        }
        return false;
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

namespace guitest {

// A round trip to the display: once it answers, it has carried out every
// request sent so far and queued the notices they cause (a window's map
// notice, for one), so the pump below hands them to the toolkit. On a busy
// display such a notice can otherwise come after the test's next step: a
// window hidden before its map notice arrives is marked shown again by the
// toolkit when it does, and a scrolled window has no size to scroll in
// until then. GDK is looked up at run time, so the tests need no GTK
// headers (the toolkit has loaded GTK already).
static void SyncWithDisplay()
{
    using DefaultDisplay = void* (*)();
    using SyncDisplay = void (*)(void*);
    static const auto display = reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<SyncDisplay>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (display && sync) {
        if (void* shown = display())
            sync(shown);
    }
}

void PumpEvents()
{
    SyncWithDisplay();
    for (int round = 0; round < 3; ++round) {
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
        if (g_loop) {
            while (g_loop->Pending())
                g_loop->Dispatch();
            g_loop->YieldFor(wxEVT_CATEGORY_ALL);
        }
        if (wxTheApp)
            wxTheApp->ProcessIdle();
    }
}

void PumpFor(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        PumpEvents();
        wxMilliSleep(5);
    }
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        PumpEvents();
        wxMilliSleep(5);
    }
    return true;
}

void SendCommand(wxWindow* window, wxEventType type, int intValue, const wxString& text)
{
    wxCommandEvent event(type, window->GetId());
    event.SetEventObject(window);
    event.SetInt(intValue);
    event.SetString(text);
    window->ProcessWindowEvent(event);
    PumpEvents();
}

RealModalRuns::RealModalRuns()
{
    ++g_realModalRuns;
}

RealModalRuns::~RealModalRuns()
{
    --g_realModalRuns;
}

void DestroyTopLevelWindows()
{
    for (int round = 0; round < 5 && !wxTopLevelWindows.empty(); ++round) {
        for (wxWindowList::compatibility_iterator node = wxTopLevelWindows.GetFirst(); node;
             node = node->GetNext())
            node->GetData()->Destroy();
        PumpEvents();
    }
}

wxWindow* TransientParent(const wxTopLevelWindow& window)
{
    // Looked up at run time like GDK's calls above.
    using TransientFor = void* (*)(void*);
    static const auto transientFor =
        reinterpret_cast<TransientFor>(dlsym(RTLD_DEFAULT, "gtk_window_get_transient_for"));
    if (!transientFor) {
        ADD_FAILURE() << "GTK's gtk_window_get_transient_for is not loaded";
        return nullptr;
    }
    void* parent = transientFor(window.GetHandle());
    if (!parent)
        return nullptr;
    for (wxWindow* candidate : wxTopLevelWindows) {
        if (candidate->GetHandle() == parent)
            return candidate;
    }
    ADD_FAILURE() << "transient for a GTK window that is no top-level window of the toolkit";
    return nullptr;
}

} // namespace guitest

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    OwnDisplay ownDisplay;
    WindowManager windowManager;
    const char* ownValue = std::getenv("LEVYSCOPE_OWN_DISPLAY");
    const std::string own = ownValue ? ownValue : "";
    if (own == "1" || own == "wm") {
        const std::string name = ownDisplay.Start();
        if (name.empty()) {
            fprintf(stderr, "Could not start an X server (Xvfb) of this program's own.\n");
            return 1;
        }
        setenv("DISPLAY", name.c_str(), 1);
        if (own == "wm" && !windowManager.Start(name)) {
            fprintf(stderr, "Could not start the window manager openbox on display %s "
                            "(scripts/install-deps installs it).\n", name.c_str());
            return 1;
        }
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        fprintf(stderr, "These tests need an X display (run them through scripts/test, "
                        "which starts Xvfb).\n");
        return 1;
    }
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "Could not start the toolkit on display %s.\n", display);
        return 1;
    }
    wxTheApp->CallOnInit();
    InstallAssertsAsTestFailures();
    InstallToolkitMessagesAsTestFailures();

    int result;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        g_loop = &loop;
        FallbackModalHook hook;
        hook.Register();
        result = RUN_ALL_TESTS();
        guitest::DestroyTopLevelWindows();
        hook.Unregister();
        g_loop = nullptr;
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
