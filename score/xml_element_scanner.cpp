// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/xml_element_scanner.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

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

}  // namespace

XmlElementScanner::XmlElementScanner(std::string_view text) : m_text(text) {
    // A NUL ends the text for some parsers and not for others.
    if (std::memchr(text.data(), 0, text.size()) != nullptr)
        giveUp();
}

bool XmlElementScanner::at(std::string_view text) const {
    return m_text.compare(m_at, text.size(), text) == 0;
}

void XmlElementScanner::skipPast(std::string_view end) {
    const std::size_t found = m_text.find(end, m_at);
    if (found == std::string_view::npos)
        giveUp();
    m_at = found + end.size();
}

void XmlElementScanner::skipSpace() {
    while (m_at < m_text.size() && isSpace(m_text[m_at]))
        ++m_at;
}

void XmlElementScanner::skipComment() {
    const std::size_t start = m_at + 4;
    const std::size_t end = m_text.find("--", start);
    if (end == std::string_view::npos || m_text.compare(end, 3, "-->") != 0)
        giveUp();
    m_at = end + 3;
}

std::string_view XmlElementScanner::readName() {
    const std::size_t start = m_at;
    if (m_at >= m_text.size() || !isNameStart(m_text[m_at]))
        giveUp();
    while (m_at < m_text.size() && isNameChar(m_text[m_at]))
        ++m_at;
    return m_text.substr(start, m_at - start);
}

void XmlElementScanner::toRoot() {
    if (at("\xEF\xBB\xBF"))
        m_at += 3;
    if (at("<?xml") && m_at + 5 < m_text.size() && isSpace(m_text[m_at + 5])) {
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
            if (close == std::string::npos ||
                declaration.compare(open + 1, close - open - 1, "utf-8") != 0)
                giveUp();
        }
    }
    for (;;) {
        skipSpace();
        if (at("<!--")) {
            skipComment();
        } else if (at("<!DOCTYPE")) {
            m_at += 9;
            for (;;) {
                const std::size_t next = m_text.find_first_of("\"'[>", m_at);
                if (next == std::string_view::npos || m_text[next] == '[')
                    giveUp();
                m_at = next + 1;
                if (m_text[next] == '>')
                    break;
                const std::size_t close = m_text.find(m_text[next], m_at);
                if (close == std::string_view::npos)
                    giveUp();
                m_at = close + 1;
            }
        } else if (at("<") && m_at + 1 < m_text.size() && isNameStart(m_text[m_at + 1])) {
            return;
        } else {
            giveUp();
        }
    }
}

std::string_view XmlElementScanner::peekName() const {
    XmlElementScanner copy = *this;
    ++copy.m_at;
    return copy.readName();
}

bool XmlElementScanner::readStartTag(std::string_view& name, std::string_view& tag) {
    const std::size_t start = m_at;
    ++m_at;
    name = readName();
    if (m_at >= m_text.size() ||
        !(isSpace(m_text[m_at]) || m_text[m_at] == '/' || m_text[m_at] == '>'))
        giveUp();
    for (;;) {
        if (m_at >= m_text.size())
            giveUp();
        const char c = m_text[m_at];
        if (c == '>' || (c == '/' && at("/>"))) {
            m_at += c == '>' ? 1 : 2;
            tag = m_text.substr(start, m_at - start);
            return c == '>';
        }
        if (c == '<' || c == '/')
            giveUp();
        if (c == '"' || c == '\'') {
            const std::size_t close = m_text.find(c, m_at + 1);
            if (close == std::string_view::npos)
                giveUp();
            m_at = close;
        }
        ++m_at;
    }
}

bool XmlElementScanner::nextChild(std::string_view parent) {
    for (;;) {
        const std::size_t open = m_text.find('<', m_at);
        if (open == std::string_view::npos)
            giveUp();
        m_at = open;
        if (at("<!--")) {
            skipComment();
        } else if (at("<![CDATA[")) {
            skipPast("]]>");
        } else if (at("</")) {
            m_at += 2;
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

std::string_view XmlElementScanner::skipElement() {
    const std::size_t start = m_at;
    std::string_view name;
    std::string_view tag;
    std::size_t depth = readStartTag(name, tag) ? 1 : 0;
    while (depth > 0) {
        const std::size_t open = m_text.find('<', m_at);
        if (open == std::string_view::npos)
            giveUp();
        m_at = open;
        if (at("<!--")) {
            skipComment();
        } else if (at("<![CDATA[")) {
            skipPast("]]>");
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

void XmlElementScanner::toEnd() {
    for (;;) {
        skipSpace();
        if (m_at == m_text.size())
            return;
        if (!at("<!--"))
            giveUp();
        skipComment();
    }
}
