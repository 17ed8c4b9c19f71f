// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/running_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/ipc.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

// The one question a later start asks; a connection about anything else is turned away.
const char kTopic[] = "show-window";

class ShowWindowServer : public wxServer {
public:
    explicit ShowWindowServer(std::function<void()> showWindow)
        : m_showWindow(std::move(showWindow)) {}

    wxConnectionBase* OnAcceptConnection(const wxString& topic) override {
        if (topic != kTopic)
            return nullptr;
        // The accepted connection is the answer; the window comes when the event loop is
        // free again, and the asking program need not wait for it.
        wxTheApp->CallAfter(m_showWindow);
        return new wxConnection;
    }

private:
    std::function<void()> m_showWindow;
};

bool IsSocket(const wxString& path) {
    struct stat status;
    return ::lstat(path.fn_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

wxString InstanceSocketPath(const wxString& name) {
    wxString folder;
    if (!wxGetEnv("XDG_RUNTIME_DIR", &folder) || !wxIsAbsolutePath(folder))
        return wxString();
    struct stat status;
    if (::stat(folder.fn_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid() || (status.st_mode & 077) != 0)
        return wxString();
    const wxString path = folder + "/" + name + ".socket";
    // A socket's path has a fixed room; a longer one cannot be listened at.
    if (std::string(path.fn_str()).size() >= sizeof(sockaddr_un{}.sun_path))
        return wxString();
    return path;
}

InstanceListener::InstanceListener(const wxString& path, std::function<void()> showWindow) {
    if (path.empty())
        return;
    // The toolkit would report a socket it cannot make in a message box of its own; without
    // one the program still runs, and a second start is refused as before.
    const wxLogNull quiet;
    // Only the holder of the instance lock gets here, so a socket already there is one that
    // a program which ended without tidying up left behind.
    if (IsSocket(path))
        wxRemoveFile(path);
    auto server = std::make_unique<ShowWindowServer>(std::move(showWindow));
    if (server->Create(path))
        m_server = std::move(server);
}

InstanceListener::~InstanceListener() = default;

bool AskRunningInstanceForItsWindow(const wxString& path) {
    if (path.empty() || !IsSocket(path))
        return false;
    const wxLogNull quiet;
    wxClient client;
    std::unique_ptr<wxConnectionBase> connection(client.MakeConnection("localhost", path, kTopic));
    if (!connection)
        return false;
    connection->Disconnect();
    return true;
}
