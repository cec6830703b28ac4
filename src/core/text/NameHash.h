#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <unordered_map>

// The hash of the program's own tables keyed by name: the form's components
// and commands, the translated texts. They are looked up thousands of times
// for each analysis, so they do not use Qt's string hash: with its per-run
// seed it takes an AES path that, on some processors, costs over 100 ns a
// call and slows the code that runs after it (measured here: 130 ns a hash,
// and ampelon-cli analyze two and a half times slower in all).
//
// FNV-1a over the UTF-16 code units. The keys are names the program gives
// itself, not outside input chosen to collide.
struct NameHash
{
    // Not noexcept, so that the standard library's tables keep each key's
    // hash beside it and compare hashes before they compare names.
    std::size_t operator()(QStringView name) const
    {
        std::size_t hash = 14695981039346656037ULL;
        for (const QChar unit : name)
            hash = (hash ^ unit.unicode()) * 1099511628211ULL;
        return hash;
    }
};

template<class T>
using NameTable = std::unordered_map<QString, T, NameHash>;
