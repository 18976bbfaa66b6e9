// Whole-file reads and safe whole-file writes of bytes, shared by the INI, list and document file code.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wf {

// The file's bytes; nullopt when it cannot be opened or read (missing, a folder, no access).
// errorNumber, when given, receives the system's reason (errno).
std::optional<std::string> readFileBytes(const std::string& path, int* errorNumber = nullptr);

// Who may read a file that a write creates or replaces.
enum class FileAccess {
    Kept,       // an existing file keeps its mode; a new one gets the usual mode (umask)
    OwnerOnly,  // 0600 on every write, whatever the file had: for files that hold a password
};

// Replaces the file with bytes through a temporary file in the same folder that is renamed over
// it only when complete, so a failed write leaves the old file as it was. An existing file keeps
// its permissions (and owner, where allowed); a symbolic link keeps pointing at its target,
// which is what gets replaced (or made, when the link points at no file yet). A read-only file
// (no write permission for anyone, or none for us) is refused with EACCES, root included. Names
// up to the system's limit are fine: the temporary name is cut short, never the file's.
// access OwnerOnly overrides the kept or usual mode.
// Returns false, with errno's reason in errorNumber, on failure.
bool writeFileAtomically(const std::string& path, const char* data, std::size_t size,
                         int* errorNumber = nullptr, FileAccess access = FileAccess::Kept);
bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         int* errorNumber = nullptr, FileAccess access = FileAccess::Kept);
// The same with the bytes made piece by piece, so that a large text converted on its way to
// the file need not be held whole: nextPiece gives each piece in turn, then an empty one.
bool writeFileAtomically(const std::string& path,
                         const std::function<std::string_view()>& nextPiece,
                         int* errorNumber = nullptr, FileAccess access = FileAccess::Kept);
// Bytes given whole, as nextPiece of the above.
std::function<std::string_view()> singlePiece(const char* data, std::size_t size);

}  // namespace wf
