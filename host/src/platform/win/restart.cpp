// windows.h first: the rest of the Win32 headers build on it.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/platform.hpp"
#include "platform/win/wide_text.hpp"

namespace solvane::platform {

Status restart_program() {
    // A fresh start of the same executable (it takes no arguments), then the end of this one:
    // Windows has no exec, so returning at all means the new start failed.
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        if (length == 0) return failure("the program could not be restarted");
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    std::wstring command_line = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process) == FALSE) {
        return failure("the program could not be restarted: " + win::system_error_text(GetLastError()));
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::exit(0);
}

}  // namespace solvane::platform
