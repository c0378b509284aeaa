#pragma once
// The one way this suite turns narrow source text into a QString. The build
// forbids the implicit const char* -> QString conversion; a literal is written
// QStringLiteral("...") or u"..."_s, and a narrow text that must stay a
// const char* (an entry of a static table, a text with accents kept in a
// char array) is converted here, as the UTF-8 the sources are written in.

#include <QString>

namespace zo {

inline QString utf8(const char *s) { return QString::fromUtf8(s); }

}  // namespace zo
