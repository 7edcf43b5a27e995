// Reader and writer of INI ("profile") files, in the manner of the Windows
// profile functions. Plain C++: no Qt.
//
// Format: lines end in CR LF (LF alone is read too); text is single-byte and
// every byte is kept as it is. A line whose first non-blank character is '['
// and that holds a ']' opens a section, named by the text between them. A
// line inside a section that holds '=' and does not begin with ';' is an
// entry: key before the first '=', value after it. All other lines belong to
// no entry and no write touches them. Names are matched without regard to
// (ASCII) case and without the blanks around them.
//
// Duplicates: only the first section of a name counts; a later one of the
// same name is left alone like an unknown section. Within the section the
// first entry of a key counts; reads return it and writes replace it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The value of `key` in `section` of the INI text, blanks around it removed
// and a pair of matching single or double quotes around the whole of it
// dropped; nullopt when the section or the key is missing.
std::optional<std::string> ProfileLookup(std::string_view text,
                                         std::string_view section,
                                         std::string_view key);

// The INI text after storing `value` under `key` in `section`: a missing
// section is appended at the end, a missing key is added after the last entry
// of its section (after the section line when it has none), an existing entry
// line is replaced. The value goes in byte for byte, so one that ends in
// CR LF leaves an empty line after the entry. New and replaced lines end in
// CR LF; every other byte stays, except that a last line without a line end
// gets CR LF when something is added after it.
std::string ProfileEdit(std::string_view text, std::string_view section,
                        std::string_view key, std::string_view value);

// Read(section, key, default, size) on the file at `path`: the looked-up value,
// or `default_value` when the file, the section or the key is missing (or the
// file cannot be read), cut to at most size - 1 bytes, as a caller's buffer of
// `size` bytes with its terminating zero would hold it.
std::string ProfileRead(const std::string& path, std::string_view section,
                        std::string_view key, std::string_view default_value,
                        std::size_t size);

// Write(section, key, value) on the file at `path`, creating the file when it
// is missing. The new text goes to a temporary file in the same folder, which
// then replaces the old file by a rename, so the file is always either the old
// or the new one. Returns false, with the file unchanged and no temporary file
// left, when the folder is not writable, the disk is full or the existing file
// cannot be read.
bool ProfileWrite(const std::string& path, std::string_view section,
                  std::string_view key, std::string_view value);

// For tests: called with the temporary file's path once it is complete and
// before it replaces the file. nullptr (the default) calls nothing.
void SetProfileCommitHook(void (*hook)(const std::string& temp_path));

// Makes a buffer of `size` characters, reads into it and returns as many of
// them as the read delivered: ProfileRead with a signed size, where zero or
// less delivers nothing.
std::string ReadIniString(std::string_view section, std::string_view key,
                          std::string_view default_value,
                          const std::string& path, int size);
