#include "platform/services/ini_file.h"

#include <utf8.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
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
            chunks_.emplace_back(new char[n]);  // left unset: filled by the caller
            lastFromChunk_ = false;
            return chunks_.back().get();
        }
        if (static_cast<std::size_t>(end_ - pos_) < n) {
            chunks_.emplace_back(new char[kChunk]);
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

std::uint64_t hashOf(std::string_view s) { return std::hash<std::string_view>{}(s); }

// Length of the valid UTF-8 sequence that starts at p (a byte >= 0x80), 0 when invalid.
// Two-byte sequences (all of Latin-1, so every accented letter of Portuguese) are complete by
// their form alone: a lead byte C2..DF and one continuation byte. Longer ones, where overlongs,
// surrogates and the upper limit come in, are left to utf8cpp.
std::size_t validSequenceLength(const char* p, const char* end) {
    const auto lead = static_cast<unsigned char>(*p);
    if (lead >= 0xC2 && lead <= 0xDF)
        return end - p >= 2 && (static_cast<unsigned char>(p[1]) & 0xC0) == 0x80 ? 2 : 0;
    std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 0;
    if (n == 0 || static_cast<std::size_t>(end - p) < n) return 0;
    return utf8::is_valid(p, p + n) ? n : 0;
}

// First byte of [p, end) that starts an invalid UTF-8 sequence, or end. Clean ASCII is passed
// over eight bytes at a time; each non-ASCII sequence is checked by utf8cpp.
const char* findInvalidUtf8(const char* p, const char* end) {
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t high = w & 0x8080808080808080ull;
        if (high == 0) {
            p += 8;
            continue;
        }
        // Skip to the first byte >= 0x80.
        p += (std::endian::native == std::endian::little ? std::countr_zero(high)
                                                          : std::countl_zero(high)) >> 3;
        std::size_t n = validSequenceLength(p, end);
        if (n == 0) return p;
        p += n;
    }
    while (p < end) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            ++p;
            continue;
        }
        std::size_t n = validSequenceLength(p, end);
        if (n == 0) return p;
        p += n;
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

// Per-byte tests on eight bytes at once; each gives 0x80 in every byte where the test holds.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;
inline std::uint64_t nonzeroBytes(std::uint64_t x) { return (((x & kLow7) + kLow7) | x) & kHigh; }
inline std::uint64_t bytesEqual(std::uint64_t w, unsigned char c) {
    return ~nonzeroBytes(w ^ (kOnes * c)) & kHigh;
}
inline std::uint64_t bytesBelow(std::uint64_t w, unsigned char c) {  // c <= 0x80
    return ~(((w & kLow7) + kOnes * (0x80 - c)) | w) & kHigh;
}
// Eight bytes from p in string order, byte 0 lowest.
inline std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

// Text that can be written as it is: no byte to escape, valid UTF-8. The fast path takes sixteen
// (or eight) bytes at a time and accepts ASCII and two-byte sequences by their shape (each lead byte
// C2..DF followed by one continuation byte); anything else is checked sequence by sequence.
bool plainTextSlow(std::string_view s) {
    const char* p = s.data();
    const char* end = p + s.size();
    for (const char* q = p; q < end; ++q)
        if (*q == '\\' || *q == '\n' || *q == '\r' || *q == '\0') return false;
    return findInvalidUtf8(p, end) == end;
}

bool plainText(std::string_view s) {
    const char* p = s.data();
    const char* end = p + s.size();
#ifdef __SSE2__
    // Sixteen bytes at a time; each test gives one bit per byte.
    unsigned carry16 = 0;  // 1 when the last byte of the previous block was a lead byte
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x0E);
    const __m128i lowBit = _mm_set1_epi8(static_cast<char>(0xFE));
    const __m128i c0 = _mm_set1_epi8(static_cast<char>(0xC0));
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(v));
        const unsigned special =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, backslash))) |
            (static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, control))) & ~high);
        if (special) return plainTextSlow(s);
        if ((high | carry16) == 0) continue;
        const __m128i v2 = _mm_add_epi8(v, v);
        const unsigned bit6 = static_cast<unsigned>(_mm_movemask_epi8(v2));
        const unsigned bit5 = static_cast<unsigned>(_mm_movemask_epi8(_mm_add_epi8(v2, v2)));
        const unsigned cont = high & ~bit6;
        const unsigned lead = high & bit6 & ~bit5;
        if ((high & bit6 & bit5) != 0) return plainTextSlow(s);  // E0 and up
        if (lead && _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, lowBit), c0)))
            return plainTextSlow(s);  // C0, C1
        if (cont != (((lead << 1) | carry16) & 0xFFFF)) return plainTextSlow(s);
        carry16 = lead >> 15;
    }
    std::uint64_t carry = carry16 ? 0x80 : 0;
#else
    std::uint64_t carry = 0;  // 0x80 when the last byte of the previous word was a lead byte
#endif
    while (p < end) {
        std::uint64_t w = 0x2020202020202020ull;  // blanks pad a short tail
        const std::size_t n = std::min<std::size_t>(8, static_cast<std::size_t>(end - p));
        if (n == 8) w = load8(p);
        else {
            std::memcpy(&w, p, n);
            if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
        }
        p += n;
        // Control bytes (NUL, line feed, carriage return and the rest below 0x0E) and backslash
        // go the careful way, as does anything but ASCII and two-byte sequences.
        if (bytesBelow(w, 0x0E) | bytesEqual(w, '\\')) return plainTextSlow(s);
        const std::uint64_t high = w & kHigh;
        if (high == 0 && carry == 0) continue;
        const std::uint64_t cont = bytesEqual(w & (kOnes * 0xC0), 0x80);
        const std::uint64_t lead = bytesEqual(w & (kOnes * 0xE0), 0xC0) &
                                   ~bytesEqual(w & (kOnes * 0xFE), 0xC0);  // not C0, C1
        if ((high & ~(cont | lead)) != 0) return plainTextSlow(s);
        if (cont != ((lead << 8) | carry)) return plainTextSlow(s);
        carry = (lead >> 56) & 0x80;
    }
    return carry == 0 || plainTextSlow(s);
}

// A key must not begin like a header, a comment or a byte-order mark (which a reader skips at
// the start of a file).
bool startsWithBom(std::string_view s) { return s.substr(0, 3) == "\xEF\xBB\xBF"; }

bool plainKey(std::string_view s) {
    if (!s.empty() && (s[0] == '[' || s[0] == ';' || s[0] == '#')) return false;
    if (startsWithBom(s)) return false;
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
    const bool bom = key && startsWithBom(s);
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x80) {
            std::size_t len = bom && p < s.data() + 3 ? 0 : validSequenceLength(p, end);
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

// Index helpers. A slot is (hash >> 32) << 32 | (item + 1); 0 is empty.
inline std::uint64_t slotFor(std::size_t hash, std::size_t item) {
    return (static_cast<std::uint64_t>(hash) & 0xFFFFFFFF00000000ull) | (item + 1);
}
inline bool sameTag(std::uint64_t slot, std::size_t hash) {
    return ((slot ^ static_cast<std::uint64_t>(hash)) & 0xFFFFFFFF00000000ull) == 0;
}
inline std::uint32_t itemOf(std::uint64_t slot) { return static_cast<std::uint32_t>(slot) - 1; }

// The slot of the item that `match`es, or the empty slot where it goes.
template <class Match>
std::uint64_t* probe(std::vector<std::uint64_t>& slots, std::size_t hash, Match match) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        std::uint64_t& s = slots[i];
        if (s == 0 || (sameTag(s, hash) && match(itemOf(s)))) return &s;
    }
}

template <class Match>
long findIn(const std::vector<std::uint64_t>& slots, std::size_t hash, Match match) {
    if (slots.empty()) return -1;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        std::uint64_t s = slots[i];
        if (s == 0) return -1;
        if (sameTag(s, hash) && match(itemOf(s))) return static_cast<long>(itemOf(s));
    }
}

// Keeps the table at most 70% full; items are numbered 0..count-1 and know their hash.
template <class HashOfItem>
void makeRoom(std::vector<std::uint64_t>& slots, std::size_t count, HashOfItem hashOfItem) {
    if ((count + 1) * 10 <= slots.size() * 7) return;
    std::size_t size = slots.empty() ? 16 : slots.size() * 2;
    slots.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t item = 0; item < count; ++item) {
        const std::size_t h = hashOfItem(item);
        std::size_t i = h & mask;
        while (slots[i] != 0) i = (i + 1) & mask;
        slots[i] = slotFor(h, item);
    }
}

void appendEscaped(std::string& out, std::string_view s, bool key) {
    const std::size_t at = out.size();
    out.resize(at + escape(s, key, nullptr));
    escape(s, key, out.data() + at);
}

constexpr std::size_t kFirstBlock = 16;

// Block and place of entry i when block k holds kFirstBlock << k entries.
inline void locate(std::size_t i, std::size_t& block, std::size_t& offset) {
    const std::size_t j = i / kFirstBlock + 1;
    block = static_cast<std::size_t>(std::bit_width(j)) - 1;
    offset = i - kFirstBlock * ((std::size_t{1} << block) - 1);
}

constexpr std::size_t kMaxPart = 0xFFFFFFFFu;  // longest key or value an entry can hold

}  // namespace

IniFile::Entry& IniFile::EntryList::operator[](std::size_t i) {
    std::size_t b, o;
    locate(i, b, o);
    return blocks_[b][o];
}

const IniFile::Entry& IniFile::EntryList::operator[](std::size_t i) const {
    std::size_t b, o;
    locate(i, b, o);
    return blocks_[b][o];
}

void IniFile::EntryList::push_back(const Entry& e) {
    std::size_t b, o;
    locate(size_, b, o);
    if (b == blocks_.size()) blocks_.emplace_back(new Entry[kFirstBlock << b]);  // left unset
    blocks_[b][o] = e;
    ++size_;
}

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

    // Where the next invalid UTF-8, NUL, backslash and carriage return are: a line holding one of
    // the first two is skipped, and a line with none of the last two holds no escapes and is in
    // written form already. Each is searched for again only once the scan has passed it.
    const char* invalid = findInvalidUtf8(p, end);
    const char* nul = findByte(p, end, '\0');
    const char* backslash = findByte(p, end, '\\');
    const char* cr = findByte(p, end, '\r');
    long current = kNoSection;

    while (p < end) {
        const char* nl = findByte(p, end, '\n');
        const char* next = nl == end ? end : nl + 1;
        if (nl == end) clean = false;  // the last line was cut short
        std::string_view line(p, static_cast<std::size_t>(nl - p));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const char* lineEnd = line.data() + line.size();
        bool broken = false;
        if (invalid < nl) {
            broken = true;
            invalid = findInvalidUtf8(next, end);
        }
        if (nul < nl) {
            broken = true;
            nul = findByte(next, end, '\0');
        }
        const bool escapes = backslash < lineEnd;
        if (backslash < nl) backslash = findByte(next, end, '\\');
        const bool crInside = cr < lineEnd;
        if (cr < next) cr = findByte(next, end, '\r');
        // The line as it stands, newline included, is what writing it would produce.
        const bool asWritten = !escapes && !crInside && lineEnd == nl && nl != end;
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
            std::string_view name = line.substr(1, line.size() - 2);
            if (escapes) {
                char* out = arena_->alloc(name.size());
                std::size_t n = unescapeInto(name, out, clean);
                arena_->giveBack(name.size() - n);
                name = {out, n};
            }
            bool created = false;
            Section& s = sectionFor(name, hashOf(name), &created);
            if (created && asWritten) s.header = {line.data(), line.size() + 1};
            current = &s - sections_.data();
            continue;
        }

        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            if (!blankOnly(line)) clean = false;
            continue;
        }
        if (escapes && line.substr(0, eq).find('\\') != std::string_view::npos) {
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
        if (eq > kMaxPart || line.size() - eq - 1 > kMaxPart) {
            clean = false;
            continue;
        }
        if (current == kNoSection) {
            Section& s = sectionFor({}, hashOf({}));
            current = &s - sections_.data();
        }
        Entry e;
        if (!escapes) {
            e.text = line.data();
            e.keySize = static_cast<std::uint32_t>(eq);
            e.valueSize = static_cast<std::uint32_t>(line.size() - eq - 1);
            e.written = asWritten && c != '[' && !startsWithBom(line);
        } else {
            // Decoded into a copy laid out the same way: key, separator, value, end byte.
            char* out = arena_->alloc(line.size() + 1);
            std::size_t k = unescapeInto(line.substr(0, eq), out, clean);
            out[k] = '=';
            std::size_t v = unescapeInto(line.substr(eq + 1), out + k + 1, clean);
            out[k + 1 + v] = '\n';
            arena_->giveBack(line.size() + 1 - (k + v + 2));
            e.text = out;
            e.keySize = static_cast<std::uint32_t>(k);
            e.valueSize = static_cast<std::uint32_t>(v);
            e.written = false;
        }
        e.hash = hashOf(e.key());
        put(sections_[static_cast<std::size_t>(current)], e);
    }
    return clean;
}

IniFile::Section& IniFile::sectionFor(std::string_view name, std::uint64_t hash, bool* created) {
    makeRoom(sectionIndex_.slots, sections_.size(),
             [&](std::size_t i) { return sections_[i].hash; });
    std::uint64_t* slot = probe(sectionIndex_.slots, hash, [&](std::uint32_t i) {
        return sections_[i].hash == hash && sections_[i].name == name;
    });
    if (*slot != 0) return sections_[itemOf(*slot)];
    sections_.push_back(Section{name, hash, {}, {}, {}});
    *slot = slotFor(hash, sections_.size() - 1);
    if (created) *created = true;
    return sections_.back();
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    const std::uint64_t hash = hashOf(name);
    long i = findIn(sectionIndex_.slots, hash, [&](std::uint32_t j) {
        return sections_[j].hash == hash && sections_[j].name == name;
    });
    return i < 0 ? nullptr : &sections_[static_cast<std::size_t>(i)];
}

bool IniFile::put(Section& s, const Entry& e) {
    makeRoom(s.index.slots, s.entries.size(), [&](std::size_t i) { return s.entries[i].hash; });
    std::uint64_t* slot = probe(s.index.slots, e.hash, [&](std::uint32_t i) {
        const Entry& x = s.entries[i];
        return x.hash == e.hash && x.key() == e.key();
    });
    if (*slot != 0) {
        Entry& x = s.entries[itemOf(*slot)];
        if (x.value() == e.value()) return false;
        x = e;
        return true;
    }
    s.entries.push_back(e);
    *slot = slotFor(e.hash, s.entries.size() - 1);
    return true;
}

IniFile::Entry IniFile::stored(std::string_view key, std::uint64_t hash, std::string_view value) {
    const std::size_t n = key.size() + value.size() + 2;
    char* p = arena_->alloc(n);
    if (!key.empty()) std::memcpy(p, key.data(), key.size());
    p[key.size()] = '=';
    if (!value.empty()) std::memcpy(p + key.size() + 1, value.data(), value.size());
    p[n - 1] = '\n';
    return Entry{p, static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(value.size()),
                 hash, plainKey(key) && plainText(value)};
}

bool IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    if (key.size() > kMaxPart || value.size() > kMaxPart) return false;
    bool created = false;
    Section& s = sectionFor(section, hashOf(section), &created);
    if (created) s.name = arena_->copy(section);
    const std::uint64_t hash = hashOf(key);
    makeRoom(s.index.slots, s.entries.size(), [&](std::size_t i) { return s.entries[i].hash; });
    std::uint64_t* slot = probe(s.index.slots, hash, [&](std::uint32_t i) {
        const Entry& x = s.entries[i];
        return x.hash == hash && x.key() == key;
    });
    if (*slot != 0) {
        Entry& x = s.entries[itemOf(*slot)];
        if (x.value() == value) return false;
        wasted_ += x.bytes();
        x = stored(key, hash, value);
        compactIfWasteful();
        return true;
    }
    s.entries.push_back(stored(key, hash, value));
    *slot = slotFor(hash, s.entries.size() - 1);
    return true;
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
    auto inText = [&](const char* q) { return tb && q >= tb && q < te; };
    for (auto& s : sections_) {
        if (!s.name.empty() && !inText(s.name.data())) s.name = fresh->copy(s.name);
        for (std::size_t i = 0; i < s.entries.size(); ++i) {
            Entry& e = s.entries[i];
            if (inText(e.text)) continue;
            char* q = fresh->alloc(e.bytes());
            std::memcpy(q, e.text, e.bytes());
            e.text = q;
        }
    }
    arena_ = std::move(fresh);
    wasted_ = 0;
}

bool IniFile::hasSection(std::string_view section) const { return findSection(section) != nullptr; }

std::optional<std::string_view> IniFile::get(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    const std::uint64_t hash = hashOf(key);
    long i = findIn(s->index.slots, hash, [&](std::uint32_t j) {
        const Entry& x = s->entries[j];
        return x.hash == hash && x.key() == key;
    });
    if (i < 0) return std::nullopt;
    return s->entries[static_cast<std::size_t>(i)].value();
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

void IniFile::pieces(std::vector<std::string_view>& out, std::string& scratch) const {
    // Spans of existing memory where lines are in written form (neighbours merged), generated
    // text in `scratch` for the rest. Scratch offsets become views once it stops growing.
    struct Piece {
        const char* at;  // null: an offset into scratch
        std::size_t offset;
        std::size_t size;
    };
    std::vector<Piece> list;
    scratch.clear();
    auto memory = [&](const char* at, std::size_t n) {
        if (n == 0) return;
        if (!list.empty() && list.back().at && list.back().at + list.back().size == at)
            list.back().size += n;
        else
            list.push_back({at, 0, n});
    };
    auto generated = [&](std::size_t from) {
        const std::size_t n = scratch.size() - from;
        if (n == 0) return;
        if (!list.empty() && !list.back().at && list.back().offset + list.back().size == from)
            list.back().size += n;
        else
            list.push_back({nullptr, from, n});
    };
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        const bool headerless = i == 0 && s.name.empty() && s.entries.size() > 0;
        if (!headerless) {
            if (!s.header.empty()) {
                memory(s.header.data(), s.header.size());
            } else {
                const std::size_t from = scratch.size();
                scratch += '[';
                appendEscaped(scratch, s.name, false);
                scratch += "]\n";
                generated(from);
            }
        }
        for (std::size_t j = 0; j < s.entries.size(); ++j) {
            const Entry& e = s.entries[j];
            if (e.written) {
                memory(e.text, e.bytes());
                continue;
            }
            const std::size_t from = scratch.size();
            appendEscaped(scratch, e.key(), true);
            scratch += '=';
            appendEscaped(scratch, e.value(), false);
            scratch += '\n';
            generated(from);
        }
    }
    out.clear();
    out.reserve(list.size());
    for (const Piece& p : list)
        out.emplace_back(p.at ? p.at : scratch.data() + p.offset, p.size);
}

std::string IniFile::serialize() const {
    std::vector<std::string_view> parts;
    std::string scratch;
    pieces(parts, scratch);
    std::size_t total = 0;
    for (auto v : parts) total += v.size();
    std::string out;
    out.reserve(total);
    for (auto v : parts) out.append(v);
    return out;
}

bool IniFile::operator==(const IniFile& other) const {
    if (sections_.size() != other.sections_.size()) return false;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& a = sections_[i];
        const Section& b = other.sections_[i];
        if (a.name != b.name || a.entries.size() != b.entries.size()) return false;
        for (std::size_t j = 0; j < a.entries.size(); ++j)
            if (a.entries[j].key() != b.entries[j].key() || a.entries[j].value() != b.entries[j].value())
                return false;
    }
    return true;
}

}  // namespace qt
