// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/xml_element_scanner.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace {

// The four characters XML counts as white space.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Names of ASCII letters, digits and ".-_:" only; the scanner leaves any other to the parser of
// the whole document.
bool isNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

bool isNameChar(char c) {
    return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A NUL ends the text for some parsers and not for others.
void checkNoNul(std::string_view text) {
    if (std::memchr(text.data(), 0, text.size()) != nullptr)
        throw NotPlainXml();
}

// What has been walked past is let go in steps of this, so that the text is not moved for
// every small element.
constexpr std::size_t kReleaseStep = 1u << 20;

}  // namespace

// With no source, fill always fails and release does nothing, so the whole text must already be
// here.
XmlElementScanner::XmlElementScanner(std::string_view text) : m_text(text) {}

// m_text stays empty until the first fill.
XmlElementScanner::XmlElementScanner(XmlTextSource source) : m_source(std::move(source)) {}

// Appends the next piece and points m_text at the buffer again, because appending may move the
// string's storage. Positions stay valid, since bytes are only added at the end. Only the new
// bytes are checked for NUL.
bool XmlElementScanner::fill() {
    if (!m_source)
        return false;
    const std::size_t before = m_buffer.size();
    if (!m_source(m_buffer))
        return false;
    checkNoNul(std::string_view(m_buffer).substr(before));
    m_text = m_buffer;
    return true;
}

// Drops what lies before m_at once it reaches kReleaseStep bytes, and moves m_at to 0. Only
// nextChild calls this, at its start, where no other position is held, so shifting the text breaks
// no offset. Views returned earlier become invalid here.
void XmlElementScanner::release() {
    if (!m_source || m_at < kReleaseStep)
        return;
    m_buffer.erase(0, m_at);
    m_at = 0;
    m_text = m_buffer;
}

// count is measured from m_at, so nameEnd passes from - m_at + 1 to make the byte at from
// readable.
bool XmlElementScanner::available(std::size_t count) {
    while (m_text.size() - m_at < count) {
        if (!fill())
            return false;
    }
    return true;
}

bool XmlElementScanner::at(std::string_view text) {
    return available(text.size()) && m_text.compare(m_at, text.size(), text) == 0;
}

// Returns an absolute position in m_text, searching from m_at onward.
std::size_t XmlElementScanner::find(std::string_view text) {
    std::size_t from = m_at;
    for (;;) {
        const std::size_t found = m_text.find(text, from);
        if (found != std::string_view::npos)
            return found;
        // A match may begin in the last bytes and end in the next piece.
        if (m_text.size() >= text.size())
            from = std::max(from, m_text.size() - text.size() + 1);
        if (!fill())
            return std::string_view::npos;
    }
}

void XmlElementScanner::skipPast(std::string_view end) {
    const std::size_t found = find(end);
    if (found == std::string_view::npos)
        giveUp();
    m_at = found + end.size();
}

// The end of the text stops this without error; reaching the end of the bytes held reads the next
// piece first.
void XmlElementScanner::skipSpace() {
    for (;;) {
        while (m_at < m_text.size() && isSpace(m_text[m_at]))
            ++m_at;
        if (m_at < m_text.size() || !fill())
            return;
    }
}

// The first "--" after "<!--" must begin "-->", so a comment holding "--" elsewhere gives up.
// "<!---->" passes, because the search starts right at its "-->".
void XmlElementScanner::skipComment() {
    m_at += 4;
    const std::size_t end = find("--");
    if (end == std::string_view::npos)
        giveUp();
    m_at = end;
    if (!at("-->"))
        giveUp();
    m_at += 3;
}

// from is absolute. The byte there must start a name. Returns the position just past the name, or
// the text's size when the name runs to the end.
std::size_t XmlElementScanner::nameEnd(std::size_t from) {
    if (!available(from - m_at + 1) || !isNameStart(m_text[from]))
        giveUp();
    std::size_t end = from;
    for (;;) {
        while (end < m_text.size() && isNameChar(m_text[end]))
            ++end;
        if (end < m_text.size() || !fill())
            return end;
    }
}

// Copied, because a later fill may move the bytes the view points into.
std::string XmlElementScanner::readName() {
    const std::size_t end = nameEnd(m_at);
    std::string name(m_text.substr(m_at, end - m_at));
    m_at = end;
    return name;
}

void XmlElementScanner::toRoot() {
    // A text read in pieces is checked piece by piece.
    if (!m_source)
        checkNoNul(m_text);
    if (at("\xEF\xBB\xBF"))
        m_at += 3;
    // The following white space keeps "<?xml-stylesheet" from being taken as the declaration. The
    // loop below then gives up on it, as on any processing instruction in the prolog.
    if (at("<?xml") && available(6) && isSpace(m_text[m_at + 5])) {
        const std::size_t start = m_at;
        skipPast("?>");
        // Another encoding is converted by the parser of the whole document.
        const std::string declaration = lowered(m_text.substr(start, m_at - start));
        const std::size_t encoding = declaration.find("encoding");
        if (encoding != std::string::npos) {
            const std::size_t open = declaration.find_first_of("\"'", encoding);
            const std::size_t close = open == std::string::npos
                                          ? std::string::npos
                                          : declaration.find(declaration[open], open + 1);
            // The value runs to the next quote of the same kind; for instance
            // encoding='ISO-8859-1', or a value with no closing quote, gives up.
            if (close == std::string::npos ||
                declaration.compare(open + 1, close - open - 1, "utf-8") != 0)
                giveUp();
        }
    }
    // White space, comments and doctypes may come in any number and order before the root; text
    // there gives up.
    for (;;) {
        skipSpace();
        if (at("<!--")) {
            skipComment();
        } else if (at("<!DOCTYPE")) {
            skipDoctype();
        } else if (at("<") && available(2) && isNameStart(m_text[m_at + 1])) {
            return;
        } else {
            giveUp();
        }
    }
}

// Only the usual form, `<!DOCTYPE name PUBLIC "id" "uri">` or with SYSTEM "uri" or neither: the
// whole document's parser refuses some of what XML allows here, and it decides.
void XmlElementScanner::skipDoctype() {
    // Past "<!DOCTYPE".
    m_at += 9;
    // Requires at least one white space character, then passes over all of them.
    auto space = [this] {
        if (!available(1) || !isSpace(m_text[m_at]))
            giveUp();
        skipSpace();
    };
    auto literal = [this, &space] {
        space();
        if (!available(1) || (m_text[m_at] != '"' && m_text[m_at] != '\''))
            giveUp();
        const char quote = m_text[m_at++];
        const std::size_t start = m_at;
        skipPast(std::string_view(&quote, 1));
        if (m_text.substr(start, m_at - 1 - start).find_first_of("<>[]&%") !=
            std::string_view::npos)
            giveUp();
    };
    space();
    readName();
    skipSpace();
    if (at("PUBLIC")) {
        m_at += 6;
        literal();
        literal();
    } else if (at("SYSTEM")) {
        m_at += 6;
        literal();
    }
    skipSpace();
    // An internal subset's "[" also lands here and gives up.
    if (!at(">"))
        giveUp();
    ++m_at;
}

std::string XmlElementScanner::peekName() {
    // m_at + 1 is the byte after "<"; m_at itself is left where it was.
    const std::size_t end = nameEnd(m_at + 1);
    return std::string(m_text.substr(m_at + 1, end - m_at - 1));
}

// After the name, a space, "/" or ">" must follow. Quoted values are skipped whole, so a ">" or
// "/>" inside one, as in <a b="x/>">, does not end the tag. A "<" or a bare "/" outside quotes
// gives up. The returned tag is a view into m_text.
bool XmlElementScanner::readStartTag(std::string& name, std::string_view& tag) {
    const std::size_t start = m_at;
    ++m_at;
    name = readName();
    if (!available(1) || !(isSpace(m_text[m_at]) || m_text[m_at] == '/' || m_text[m_at] == '>'))
        giveUp();
    for (;;) {
        if (!available(1))
            giveUp();
        const char c = m_text[m_at];
        if (c == '>' || (c == '/' && at("/>"))) {
            m_at += c == '>' ? 1 : 2;
            tag = m_text.substr(start, m_at - start);
            return c == '>';
        }
        if (c == '<' || c == '/')
            giveUp();
        ++m_at;
        if (c == '"' || c == '\'')
            skipPast(std::string_view(&c, 1));
    }
}

// To the next "<": true there, or false past the comment or CDATA section it opened, which the
// caller goes on from.
bool XmlElementScanner::toMarkup() {
    // Text before the next "<" is passed over unchecked. A CDATA section is skipped whole, so no
    // "<" inside it is ever taken for markup.
    const std::size_t open = find("<");
    if (open == std::string_view::npos)
        giveUp();
    m_at = open;
    if (at("<!--")) {
        skipComment();
        return false;
    }
    if (at("<![CDATA[")) {
        skipPast("]]>");
        return false;
    }
    return true;
}

bool XmlElementScanner::nextChild(const std::string& parent) {
    release();
    for (;;) {
        if (!toMarkup()) {
            continue;
        } else if (at("</")) {
            m_at += 2;
            // The end tag must name the parent exactly; white space may come before its ">".
            if (readName() != parent)
                giveUp();
            skipSpace();
            if (!at(">"))
                giveUp();
            ++m_at;
            return false;
        } else if (at("<!") || at("<?")) {
            giveUp();
        } else {
            return true;
        }
    }
}

// depth counts the open elements. End tags inside are counted but their names are not checked, and
// processing instructions inside are passed over. For example, <a><b/><c>x</c></a> goes 1, 1, 2,
// 1, 0. No release happens here, so the whole element stays in the buffer and the returned view
// covers it.
std::string_view XmlElementScanner::skipElement() {
    const std::size_t start = m_at;
    std::string name;
    std::string_view tag;
    std::size_t depth = readStartTag(name, tag) ? 1 : 0;
    while (depth > 0) {
        if (!toMarkup()) {
            continue;
        } else if (at("<?")) {
            skipPast("?>");
        } else if (at("<!")) {
            giveUp();
        } else if (at("</")) {
            skipPast(">");
            --depth;
        } else if (readStartTag(name, tag)) {
            ++depth;
        }
    }
    return m_text.substr(start, m_at - start);
}

// Returns only at the end of the text; anything but white space or a comment gives up.
void XmlElementScanner::toEnd() {
    for (;;) {
        skipSpace();
        if (!available(1))
            return;
        if (!at("<!--"))
            giveUp();
        skipComment();
    }
}
