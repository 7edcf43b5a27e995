// SPDX-License-Identifier: GPL-3.0-or-later
// Reader and writer of INI ("profile") files, in the manner of the Windows
// profile functions. Plain C++: no Qt.
//
// Format: lines end in CR LF, LF or CR alone; text is single-byte and every
// byte is kept as it is. A file that begins with a byte-order mark is UTF-8
// (the mark skipped) or UTF-16 (little or big endian), read as UTF-8 text and
// written back in its own encoding with its mark. A line whose first
// non-blank character is '[' and that holds a ']' opens a section, named by
// the text between them. A line inside a section that holds '=' and does not
// begin with ';' is an entry: key before the first '=', value after it. All
// other lines belong to no entry and no write touches them. Names are
// matched without regard to (ASCII) case and without the blanks around them.
//
// Duplicates: only the first section of a name counts; a later one of the
// same name is left alone like an unknown section. Within the section the
// first entry of a key counts; reads return it and writes replace it.
//
// Not ours: a settings file is a few hundred bytes. A file over
// kMaxProfileBytes, or a name that is no regular file (a folder, a FIFO),
// reads as missing and is never written; the first read or write of such a
// path in a program run says so on stderr.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxProfileBytes = std::size_t{1} << 20;

// The value of `key` in `section` of the INI text, blanks around it removed
// and a pair of matching single or double quotes around the whole of it
// dropped; nullopt when the section or the key is missing.
std::optional<std::string> ProfileLookup(std::string_view text, std::string_view section, std::string_view key);

// What follows a written entry: its line end only, or an empty line as well
// (the new file's sections are set apart by empty lines).
enum class ProfileGap { kNone, kEmptyLine };

// The INI text after storing `value` under `key` in `section`: a missing
// section is appended at the end, a missing key is added after the last entry
// of its section (after the section line when it has none), an existing entry
// line is replaced. CR, LF and NUL are dropped from the names and the value,
// so that no value can add lines (or sections) to the file; every other byte
// goes in as it is. New and replaced lines end in CR LF; with
// ProfileGap::kEmptyLine an empty line follows (a second CR LF, unless an
// empty line follows there already). Every other byte stays, except that a
// last line without a line end gets CR LF when something is added after it.
std::string ProfileEdit(std::string_view text, std::string_view section, std::string_view key, std::string_view value,
                        ProfileGap gap = ProfileGap::kNone);

// Read(section, key, default, size) on the file at `path`: the looked-up value,
// or `default_value` when the file, the section or the key is missing (or the
// file cannot be read or is not ours), cut to at most size - 1 bytes, as a
// caller's buffer of `size` bytes with its terminating zero would hold it.
std::string ProfileRead(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view default_value, std::size_t size);

// Write(section, key, value) on the file at `path` (where a symbolic link
// there points), creating the file when it is missing, in its own encoding.
// The file is replaced in one step (settings_fs::ReplaceFileWith). Returns
// false, with the file unchanged and no temporary file left, when the folder
// is not writable, the disk is full, the file is read-only, not ours or
// cannot be read, or the section or key holds CR, LF or NUL.
bool ProfileWrite(const std::string& path, std::string_view section, std::string_view key, std::string_view value,
                  ProfileGap gap = ProfileGap::kNone);

// Replaces the file at `path` (where a link there points) with `text` as it
// is, in one step. With a `backup_path`, the file's bytes are first kept
// there (replacing what was there) and nothing is replaced unless that
// succeeded. False, with the file unchanged, as for ProfileWrite.
bool ProfileReplace(const std::string& path, std::string_view text, const std::string& backup_path = {});

enum class ProfileState {
  kMissing,     // no file of that name: one may be created
  kOurs,        // a regular file of settings size
  kNotOurs,     // too large, or no regular file: left alone
  kUnreadable,  // there but cannot be read (no permission, I/O error)
};
ProfileState InspectProfile(const std::string& path);

// The text of the file at `path` as the reads see it (UTF-8 for a file with
// a byte-order mark), for a reader that only looks keys up (ProfileLookup):
// `text` is set only for ProfileState::kOurs. Never blocks; a file that is
// not ours is noticed on stderr as for every read.
ProfileState ReadProfileText(const std::string& path, std::string& text);

// Removes the temporary files that writers killed mid-write left beside the
// file at `path` (or beside the file a link there points to).
void RemoveStaleProfileTemporaries(const std::string& path);

// For tests: called with the temporary file's path once it is complete and
// before it replaces the file. nullptr (the default) calls nothing.
void SetProfileCommitHook(void (*hook)(const std::string& temp_path));

// Makes a buffer of `size` characters, reads into it and returns as many of
// them as the read delivered: ProfileRead with a signed size, where zero or
// less delivers nothing.
std::string ReadIniString(std::string_view section, std::string_view key, std::string_view default_value,
                          const std::string& path, int size);
