// Stands in for an installer: writes the command line it was started with (after the
// program's own name) to "<its own path>.args", then ends.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain() {
    wchar_t self[MAX_PATH + 1];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return 2;
    std::wstring record = std::wstring(self, length) + L".args";
    const std::wstring line = GetCommandLineW();
    // Skip the program's own (quoted or bare) name.
    std::size_t start = 0;
    if (!line.empty() && line[0] == L'"') {
        start = line.find(L'"', 1);
        start = start == std::wstring::npos ? line.size() : start + 1;
    } else {
        start = line.find(L' ');
        if (start == std::wstring::npos) start = line.size();
    }
    while (start < line.size() && line[start] == L' ') ++start;
    const std::wstring arguments = line.substr(start);
    const std::wstring partial = record + L".part";
    FILE* file = _wfopen(partial.c_str(), L"wb");
    if (file == nullptr) return 3;
    std::fwrite(arguments.data(), sizeof(wchar_t), arguments.size(), file);
    std::fclose(file);
    // Appears whole or not at all to the test that waits for it.
    return MoveFileExW(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
