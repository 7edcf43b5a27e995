#include "settings/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kLineEnd = "\r\n";

void (*g_commit_hook)(const std::string&) = nullptr;

std::string_view Trim(std::string_view s) {
  const auto b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

// One line of the text: its content [begin, end) and the offset after its
// line end (== end when the text ends without one).
struct Line {
  std::size_t begin, end, next;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto nl = text.find('\n', pos);
    if (nl == std::string_view::npos) {
      lines.push_back({pos, text.size(), text.size()});
      break;
    }
    const std::size_t end = (nl > pos && text[nl - 1] == '\r') ? nl - 1 : nl;
    lines.push_back({pos, end, nl + 1});
    pos = nl + 1;
  }
  return lines;
}

enum class Kind { kOther, kSection, kEntry };

struct Parsed {
  Kind kind = Kind::kOther;
  std::string_view name;   // section name or key
  std::string_view value;  // entry value as written, blanks included
};

Parsed Classify(std::string_view content) {
  const std::string_view t = Trim(content);
  if (!t.empty() && t.front() == '[') {
    const auto close = t.find(']');
    if (close != std::string_view::npos) return {Kind::kSection, t.substr(1, close - 1), {}};
  }
  if (t.empty() || t.front() == ';') return {};
  const auto eq = t.find('=');
  if (eq == std::string_view::npos) return {};
  return {Kind::kEntry, t.substr(0, eq), t.substr(eq + 1)};
}

// Where a section and one of its keys stand in the text; indexes into lines.
struct Place {
  std::optional<std::size_t> header;      // the first section of that name
  std::optional<std::size_t> entry;       // its first entry of that key
  std::optional<std::size_t> last_entry;  // its last entry of any key
  std::string_view value;                 // the entry's raw value
};

Place Find(std::string_view text, const std::vector<Line>& lines,
           std::string_view section, std::string_view key) {
  Place p;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Parsed d = Classify(text.substr(lines[i].begin, lines[i].end - lines[i].begin));
    if (d.kind == Kind::kSection) {
      if (p.header) break;  // the section ends at the next section line
      if (SameName(d.name, section)) p.header = i;
    } else if (d.kind == Kind::kEntry && p.header) {
      p.last_entry = i;
      if (!p.entry && SameName(d.name, key)) {
        p.entry = i;
        p.value = d.value;
      }
    }
  }
  return p;
}

std::string Unquote(std::string_view raw) {
  std::string_view v = Trim(raw);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

// Reads the whole file. A missing file reads as empty with exists = false;
// false when it exists but cannot be read as a regular file.
bool LoadFile(const std::string& path, std::string& text, bool& exists,
              mode_t& mode) {
  text.clear();
  exists = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    exists = true;
    mode = st.st_mode & 07777;
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n == 0) break;
      if (n < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      text.append(buf, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return ok;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Replaces the file at `path` with `text` through a temporary file in the
// same folder: rename() swaps it in atomically, so a crash or a full disk
// leaves the old file whole. The temporary name carries the process id, so
// two running programs do not write into each other's temporary file.
bool ReplaceFile(const std::string& path, std::string_view text, bool exists,
                 mode_t mode) {
  const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) {
    // Left over by an earlier process of the same id that died mid-write.
    ::unlink(temp.c_str());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (fd < 0) return false;
  if (exists) ::fchmod(fd, mode);  // keep the permissions the user gave the file
  // fsync before the rename: otherwise a power cut could leave the new name
  // pointing at data that never reached the disk.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok && g_commit_hook) g_commit_hook(temp);
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

std::optional<std::string> ProfileLookup(std::string_view text,
                                         std::string_view section,
                                         std::string_view key) {
  const Place p = Find(text, SplitLines(text), section, key);
  if (!p.entry) return std::nullopt;
  return Unquote(p.value);
}

std::string ProfileEdit(std::string_view text, std::string_view section,
                        std::string_view key, std::string_view value) {
  const auto lines = SplitLines(text);
  const Place p = Find(text, lines, section, key);
  std::string entry;
  entry.reserve(key.size() + value.size() + 3);
  entry.append(key).append("=").append(value).append(kLineEnd);

  std::string out;
  out.reserve(text.size() + entry.size() + section.size() + 4);
  if (!p.header) {
    out.append(text);
    if (!out.empty() && out.back() != '\n') out.append(kLineEnd);
    out.append("[").append(section).append("]").append(kLineEnd).append(entry);
    return out;
  }
  if (p.entry) {
    const Line& l = lines[*p.entry];
    out.append(text.substr(0, l.begin)).append(entry).append(text.substr(l.next));
    return out;
  }
  const Line& after = lines[p.last_entry ? *p.last_entry : *p.header];
  out.append(text.substr(0, after.next));
  if (after.next == after.end) out.append(kLineEnd);  // last line had no line end
  out.append(entry).append(text.substr(after.next));
  return out;
}

std::string ProfileRead(const std::string& path, std::string_view section,
                        std::string_view key, std::string_view default_value,
                        std::size_t size) {
  std::string text;
  bool exists = false;
  mode_t mode = 0;
  std::optional<std::string> found;
  if (LoadFile(path, text, exists, mode) && exists) found = ProfileLookup(text, section, key);
  std::string result = found ? std::move(*found) : std::string(default_value);
  if (size == 0) return {};
  if (result.size() > size - 1) result.resize(size - 1);
  return result;
}

bool ProfileWrite(const std::string& path, std::string_view section,
                  std::string_view key, std::string_view value) {
  std::string text;
  bool exists = false;
  mode_t mode = 0;
  if (!LoadFile(path, text, exists, mode)) return false;
  return ReplaceFile(path, ProfileEdit(text, section, key, value), exists, mode);
}

void SetProfileCommitHook(void (*hook)(const std::string& temp_path)) {
  g_commit_hook = hook;
}

std::string ReadIniString(std::string_view section, std::string_view key,
                          std::string_view default_value,
                          const std::string& path, int size) {
  if (size <= 0) return {};
  return ProfileRead(path, section, key, default_value, static_cast<std::size_t>(size));
}
