#include "platform/services/ini_file.h"

#include <utf8.h>

#include <charconv>
#include <cstring>
#include <functional>

#include "platform/runtime/value.h"

namespace qt {

// Bump storage for strings that do not live in the parsed text: each string stays where it was
// put until the arena is dropped, so views into it stay valid while the tables grow.
class IniFile::Arena {
public:
    char* alloc(std::size_t n) {
        bytes_ += n;
        if (n > kChunk / 4) {  // big strings get a block of their own
            chunks_.push_back(std::make_unique<char[]>(n));
            lastFromChunk_ = false;
            return chunks_.back().get();
        }
        if (static_cast<std::size_t>(end_ - pos_) < n) {
            chunks_.push_back(std::make_unique<char[]>(kChunk));
            pos_ = chunks_.back().get();
            end_ = pos_ + kChunk;
        }
        char* p = pos_;
        pos_ += n;
        lastFromChunk_ = true;
        return p;
    }
    // Hands back the unused tail of the latest allocation.
    void giveBack(std::size_t n) {
        bytes_ -= n;
        if (lastFromChunk_) pos_ -= n;
    }
    std::string_view copy(std::string_view s) {
        if (s.empty()) return {};
        char* p = alloc(s.size());
        std::memcpy(p, s.data(), s.size());
        return {p, s.size()};
    }
    std::size_t bytes() const { return bytes_; }

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> chunks_;
    char* pos_ = nullptr;
    char* end_ = nullptr;
    std::size_t bytes_ = 0;
    bool lastFromChunk_ = false;
};

namespace {

std::size_t hashOf(std::string_view s) { return std::hash<std::string_view>{}(s); }

// Length of the valid UTF-8 sequence that starts at p (a byte >= 0x80), 0 when invalid.
std::size_t validSequenceLength(const char* p, const char* end) {
    const auto lead = static_cast<unsigned char>(*p);
    std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (n == 0 || static_cast<std::size_t>(end - p) < n) return 0;
    return utf8::is_valid(p, p + n) ? n : 0;
}

// First byte of [p, end) that starts an invalid UTF-8 sequence, or end. ASCII is skipped eight
// bytes at a time.
const char* findInvalidUtf8(const char* p, const char* end) {
    while (p < end) {
        while (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if (w & 0x8080808080808080ull) break;
            p += 8;
        }
        while (p < end && static_cast<unsigned char>(*p) < 0x80) ++p;
        if (p == end) break;
        // One run of non-ASCII sequences (accented letters come in runs of one or two).
        while (p < end && static_cast<unsigned char>(*p) >= 0x80) {
            std::size_t n = validSequenceLength(p, end);
            if (n == 0) return p;
            p += n;
        }
    }
    return end;
}

const char* findByte(const char* p, const char* end, char c) {
    const void* r = std::memchr(p, c, static_cast<std::size_t>(end - p));
    return r ? static_cast<const char*>(r) : end;
}

bool has(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

bool blankOnly(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t') return false;
    return true;
}

// True when some byte of the word w equals b (the usual zero-byte test on w ^ b).
inline bool wordHas(std::uint64_t w, unsigned char b) {
    std::uint64_t x = w ^ (0x0101010101010101ull * b);
    return ((x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull) != 0;
}

// Text that can be written as it is: nothing to escape, valid UTF-8. Clean ASCII words of eight
// bytes are passed over whole.
bool plainText(std::string_view s) {
    const char* p = s.data();
    const char* end = p + s.size();
    while (p < end) {
        if (end - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            if (!(w & 0x8080808080808080ull) && !wordHas(w, '\\') && !wordHas(w, '\n') &&
                !wordHas(w, '\r') && !wordHas(w, 0)) {
                p += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x80) {
            std::size_t n = validSequenceLength(p, end);
            if (n == 0) return false;
            p += n;
            continue;
        }
        if (c == '\\' || c == '\n' || c == '\r' || c == '\0') return false;
        ++p;
    }
    return true;
}

bool plainKey(std::string_view s) {
    if (!s.empty() && (s[0] == '[' || s[0] == ';' || s[0] == '#')) return false;
    return !has(s, '=') && plainText(s);
}

// Writes the escaped form of s to out (when out is not null); returns its length.
std::size_t escape(std::string_view s, bool key, char* out) {
    static const char hex[] = "0123456789ABCDEF";
    const char* p = s.data();
    const char* end = p + s.size();
    std::size_t n = 0;
    auto two = [&](char a, char b) {
        if (out) {
            out[n] = a;
            out[n + 1] = b;
        }
        n += 2;
    };
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x80) {
            std::size_t len = validSequenceLength(p, end);
            if (len == 0) {
                if (out) {
                    out[n] = '\\';
                    out[n + 1] = 'x';
                    out[n + 2] = hex[c >> 4];
                    out[n + 3] = hex[c & 15];
                }
                n += 4;
                ++p;
            } else {
                if (out) std::memcpy(out + n, p, len);
                n += len;
                p += len;
            }
            continue;
        }
        const bool first = p == s.data();
        switch (c) {
            case '\\': two('\\', '\\'); break;
            case '\n': two('\\', 'n'); break;
            case '\r': two('\\', 'r'); break;
            case '\0': two('\\', '0'); break;
            case '=':
                if (key) two('\\', '=');
                else goto raw;
                break;
            case '[':
            case ';':
            case '#':
                if (key && first) two('\\', static_cast<char>(c));
                else goto raw;
                break;
            default:
            raw:
                if (out) out[n] = static_cast<char>(c);
                ++n;
        }
        ++p;
    }
    return n;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes the escapes of raw into out (room for raw.size() bytes); returns the length. An
// unknown or cut escape is kept as it stands and marks the text as damaged.
std::size_t unescapeInto(std::string_view raw, char* out, bool& clean) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c != '\\') {
            out[n++] = c;
            continue;
        }
        char d = i + 1 < raw.size() ? raw[i + 1] : '\0';
        char v = 0;
        bool known = true;
        switch (d) {
            case '\\': v = '\\'; break;
            case 'n': v = '\n'; break;
            case 'r': v = '\r'; break;
            case '0': v = '\0'; break;
            case '=':
            case '[':
            case ';':
            case '#': v = d; break;
            case 'x': {
                int hi = i + 2 < raw.size() ? hexDigit(raw[i + 2]) : -1;
                int lo = i + 3 < raw.size() ? hexDigit(raw[i + 3]) : -1;
                if (hi < 0 || lo < 0) {
                    known = false;
                    break;
                }
                out[n++] = static_cast<char>(hi * 16 + lo);
                i += 3;
                continue;
            }
            default: known = false;
        }
        if (!known || i + 1 >= raw.size()) {
            clean = false;
            out[n++] = '\\';
            continue;
        }
        out[n++] = v;
        ++i;
    }
    return n;
}

// Index helpers: probe for the slot of an item that `match`es, or the empty slot where it goes.
template <class Match>
std::uint32_t* probe(std::vector<std::uint32_t>& slots, std::size_t hash, Match match) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        std::uint32_t& s = slots[i];
        if (s == 0 || match(s - 1)) return &s;
    }
}

template <class Match>
long findIn(const std::vector<std::uint32_t>& slots, std::size_t hash, Match match) {
    if (slots.empty()) return -1;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        std::uint32_t s = slots[i];
        if (s == 0) return -1;
        if (match(s - 1)) return static_cast<long>(s - 1);
    }
}

// Keeps the table at most half full; items are numbered 0..count-1 and know their hash.
template <class HashOfItem>
void makeRoom(std::vector<std::uint32_t>& slots, std::size_t count, HashOfItem hashOfItem) {
    if ((count + 1) * 2 <= slots.size()) return;
    std::size_t size = slots.empty() ? 16 : slots.size() * 2;
    slots.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t item = 0; item < count; ++item) {
        std::size_t i = hashOfItem(item) & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = static_cast<std::uint32_t>(item + 1);
    }
}

}  // namespace

IniFile::IniFile() : arena_(std::make_unique<Arena>()) {}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

void IniFile::clear() {
    sections_.clear();
    sectionIndex_ = Index{};
    text_.reset();
    arena_ = std::make_unique<Arena>();
    wasted_ = 0;
}

std::size_t IniFile::keyCount() const {
    std::size_t n = 0;
    for (const auto& s : sections_) n += s.entries.size();
    return n;
}

bool IniFile::parse(std::string_view text) { return parseOwned(std::string(text)); }

bool IniFile::parseOwned(std::string&& text) {
    clear();
    text_ = std::make_unique<std::string>(std::move(text));
    return parseStored(*text_);
}

bool IniFile::parseStored(std::string_view text) {
    constexpr long kNoSection = -1;  // keys before any header: section "" once one appears
    constexpr long kDiscard = -2;    // keys under an unreadable header
    bool clean = true;
    const char* p = text.data();
    const char* end = p + text.size();
    if (text.size() >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;

    // Where the next invalid UTF-8 and the next NUL byte are; a line holding one is skipped.
    const char* invalid = findInvalidUtf8(p, end);
    const char* nul = findByte(p, end, '\0');
    long current = kNoSection;

    // Decodes escapes only when there are any, so most strings stay views into the text.
    // `plain` tells whether the result can be written back as it is.
    auto unescape = [&](std::string_view raw, bool& plain) -> std::string_view {
        if (!has(raw, '\\')) {
            plain = !has(raw, '\r');  // a valid line holds no NUL and no line feed
            return raw;
        }
        char* out = arena_->alloc(raw.size());
        std::size_t n = unescapeInto(raw, out, clean);
        arena_->giveBack(raw.size() - n);
        plain = false;
        return {out, n};
    };

    while (p < end) {
        const char* nl = findByte(p, end, '\n');
        const char* next = nl == end ? end : nl + 1;
        if (nl == end) clean = false;  // the last line was cut short
        std::string_view line(p, static_cast<std::size_t>(nl - p));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        bool broken = false;
        if (invalid < nl) {
            broken = true;
            invalid = findInvalidUtf8(next, end);
        }
        if (nul < nl) {
            broken = true;
            nul = findByte(next, end, '\0');
        }
        p = next;
        if (line.empty()) continue;

        const char c = line.front();
        const bool header = c == '[' && line.size() >= 2 && line.back() == ']';
        if (broken) {
            clean = false;
            if (header) current = kDiscard;
            continue;
        }
        if (c == ';' || c == '#') continue;
        if (header) {
            bool plain;
            std::string_view name = unescape(line.substr(1, line.size() - 2), plain);
            Section& s = sectionFor(name, hashOf(name));
            current = &s - sections_.data();
            continue;
        }

        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            if (!blankOnly(line)) clean = false;
            continue;
        }
        if (line.substr(0, eq).find('\\') != std::string_view::npos) {
            // The key has escapes: the split is at the first "=" that is not escaped.
            eq = std::string_view::npos;
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (line[i] == '\\') ++i;
                else if (line[i] == '=') {
                    eq = i;
                    break;
                }
            }
            if (eq == std::string_view::npos) {
                clean = false;
                continue;
            }
        }
        if (current == kDiscard) continue;
        if (current == kNoSection) {
            Section& s = sectionFor({}, hashOf({}));
            current = &s - sections_.data();
        }
        bool plainK, plainV;
        std::string_view key = unescape(line.substr(0, eq), plainK);
        std::string_view value = unescape(line.substr(eq + 1), plainV);
        plainK = plainK && c != '[';
        put(sections_[static_cast<std::size_t>(current)], key, hashOf(key), value, false,
            plainK ? 1 : plainKey(key), plainV ? 1 : plainText(value));
    }
    return clean;
}

IniFile::Section& IniFile::sectionFor(std::string_view name, std::size_t hash) {
    makeRoom(sectionIndex_.slots, sections_.size(),
             [&](std::size_t i) { return sections_[i].hash; });
    std::uint32_t* slot = probe(sectionIndex_.slots, hash, [&](std::uint32_t i) {
        return sections_[i].hash == hash && sections_[i].name == name;
    });
    if (*slot != 0) return sections_[*slot - 1];
    sections_.push_back(Section{name, hash, {}, {}});
    *slot = static_cast<std::uint32_t>(sections_.size());
    ++sectionIndex_.count;
    return sections_.back();
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    const std::size_t hash = hashOf(name);
    long i = findIn(sectionIndex_.slots, hash, [&](std::uint32_t j) {
        return sections_[j].hash == hash && sections_[j].name == name;
    });
    return i < 0 ? nullptr : &sections_[static_cast<std::size_t>(i)];
}

bool IniFile::put(Section& s, std::string_view key, std::size_t hash, std::string_view value,
                  bool copy, int isPlainKey, int isPlainValue) {
    makeRoom(s.index.slots, s.entries.size(), [&](std::size_t i) { return s.entries[i].hash; });
    std::uint32_t* slot = probe(s.index.slots, hash, [&](std::uint32_t i) {
        return s.entries[i].hash == hash && s.entries[i].key == key;
    });
    if (*slot != 0) {
        Entry& e = s.entries[*slot - 1];
        if (e.value == value) return false;
        if (copy) wasted_ += e.value.size();
        e.value = copy ? arena_->copy(value) : value;
        e.plainValue = isPlainValue < 0 ? plainText(value) : isPlainValue != 0;
        return true;
    }
    if (copy) {
        key = arena_->copy(key);
        value = arena_->copy(value);
    }
    s.entries.push_back(Entry{key, value, hash,
                              isPlainKey < 0 ? plainKey(key) : isPlainKey != 0,
                              isPlainValue < 0 ? plainText(value) : isPlainValue != 0});
    *slot = static_cast<std::uint32_t>(s.entries.size());
    ++s.index.count;
    return true;
}

bool IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::size_t sh = hashOf(section);
    const std::size_t before = sections_.size();
    Section* s = &sectionFor(section, sh);
    if (sections_.size() != before) s->name = arena_->copy(section);
    bool changed = put(*s, key, hashOf(key), value, true);
    if (changed) compactIfWasteful();
    return changed;
}

bool IniFile::setNumber(std::string_view section, std::string_view key, double value) {
    return set(section, key, formatNumber(value));
}

void IniFile::compactIfWasteful() {
    // Values replaced many times leave dead copies; move the live strings to a fresh arena.
    if (wasted_ < (1u << 20) || wasted_ * 2 < arena_->bytes()) return;
    auto fresh = std::make_unique<Arena>();
    const char* tb = text_ ? text_->data() : nullptr;
    const char* te = text_ ? tb + text_->size() : nullptr;
    auto move = [&](std::string_view& v) {
        if (v.empty() || (tb && v.data() >= tb && v.data() < te)) return;
        v = fresh->copy(v);
    };
    for (auto& s : sections_) {
        move(s.name);
        for (auto& e : s.entries) {
            move(e.key);
            move(e.value);
        }
    }
    arena_ = std::move(fresh);
    wasted_ = 0;
}

bool IniFile::hasSection(std::string_view section) const { return findSection(section) != nullptr; }

std::optional<std::string_view> IniFile::get(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    const std::size_t hash = hashOf(key);
    long i = findIn(s->index.slots, hash, [&](std::uint32_t j) {
        return s->entries[j].hash == hash && s->entries[j].key == key;
    });
    if (i < 0) return std::nullopt;
    return s->entries[static_cast<std::size_t>(i)].value;
}

std::optional<double> IniFile::getNumber(std::string_view section, std::string_view key) const {
    auto v = get(section, key);
    if (!v || v->empty()) return std::nullopt;
    double d = 0;
    const char* b = v->data();
    const char* e = b + v->size();
    auto r = std::from_chars(b, e, d);
    if (r.ec != std::errc() || r.ptr != e) return std::nullopt;
    return d;
}

std::string IniFile::serialize() const {
    // Exact size first, then one pass of copies into the sized buffer.
    auto needsHeader = [&](std::size_t i) {
        return !(i == 0 && sections_[0].name.empty() && !sections_[0].entries.empty());
    };
    auto sizeOf = [](std::string_view v, bool plain, bool key) {
        return plain ? v.size() : escape(v, key, nullptr);
    };
    std::size_t total = 0;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (needsHeader(i)) total += sizeOf(s.name, plainText(s.name), false) + 3;
        for (const Entry& e : s.entries)
            total += sizeOf(e.key, e.plainKey, true) + sizeOf(e.value, e.plainValue, false) + 2;
    }
    std::string out;
    out.resize(total);
    char* w = out.data();
    auto put = [&](std::string_view v, bool plain, bool key) {
        if (plain) {
            if (!v.empty()) std::memcpy(w, v.data(), v.size());
            w += v.size();
        } else {
            w += escape(v, key, w);
        }
    };
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (needsHeader(i)) {
            *w++ = '[';
            put(s.name, plainText(s.name), false);
            *w++ = ']';
            *w++ = '\n';
        }
        for (const Entry& e : s.entries) {
            put(e.key, e.plainKey, true);
            *w++ = '=';
            put(e.value, e.plainValue, false);
            *w++ = '\n';
        }
    }
    return out;
}

bool IniFile::operator==(const IniFile& other) const {
    if (sections_.size() != other.sections_.size()) return false;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& a = sections_[i];
        const Section& b = other.sections_[i];
        if (a.name != b.name || a.entries.size() != b.entries.size()) return false;
        for (std::size_t j = 0; j < a.entries.size(); ++j)
            if (a.entries[j].key != b.entries[j].key || a.entries[j].value != b.entries[j].value)
                return false;
    }
    return true;
}

}  // namespace qt
