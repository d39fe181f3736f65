// SPDX-License-Identifier: GPL-2.0-or-later
// until_shown [-o FILE] TITLE PROGRAM [ARGS...]: starts the program, waits until the X server
// maps a window whose title contains TITLE, prints (or appends to FILE) the program's processor
// time until then in ms, all its threads, and ends the program. It listens for the map event rather
// than polling: on a busy machine starting a poller every 10 ms took longer than the programs it
// timed.
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The window's _NET_WM_NAME, or its WM_NAME.
std::string windowTitle(xcb_connection_t* x, xcb_window_t window, xcb_atom_t netName,
                        xcb_atom_t utf8) {
    for (const auto& [property, type] :
         {std::pair{netName, utf8},
          std::pair<xcb_atom_t, xcb_atom_t>{XCB_ATOM_WM_NAME, XCB_ATOM_STRING}}) {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 1024),
                                   nullptr),
            &free);
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                    static_cast<size_t>(xcb_get_property_value_length(reply.get()))};
    }
    return {};
}

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(strlen(name)), name), nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Time on a processor of every thread of the process, from /proc/<pid>/task/*/schedstat (ns).
double processorMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            double onCpu = 0;
            if (stat >> onCpu)
                ns += onCpu;
        }
        closedir(dir);
    }
    return ns / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    FILE* out = stdout;
    if (argc > 2 && std::strcmp(argv[1], "-o") == 0) {
        out = std::fopen(argv[2], "a");
        argc -= 2;
        argv += 2;
    }
    if (argc < 3 || !out) {
        std::fprintf(stderr, "usage: until_shown [-o FILE] TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        return 2;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netName = atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(x, "UTF8_STRING");
    xcb_flush(x);

    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0); // a group of its own, so that ending it ends the programs it started
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    for (bool shown = false; !shown;) {
        pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&connection, 1, 100);
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            free(event);
            if (!shown && mapped &&
                windowTitle(x, window, netName, utf8).find(argv[1]) != std::string::npos) {
                std::fprintf(out, "%.1f\n", processorMs(pid));
                shown = true;
            }
        }
        if (!shown && (xcb_connection_has_error(x) || waitpid(pid, &status, WNOHANG) == pid))
            return 1; // ended without showing the window
    }
    kill(-pid, SIGTERM);
    waitpid(pid, &status, 0);
    xcb_disconnect(x);
    std::fclose(out);
    return 0;
}
