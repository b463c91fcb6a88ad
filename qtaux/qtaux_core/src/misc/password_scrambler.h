#pragma once

#include <QString>

// Keeps stored passwords from standing in plain text: a reversible transform,
// not encryption. The key stream depends only on the first seed and the
// position, so every build must use the seed its users' passwords were stored with.
class PasswordScrambler
{
public:
    static constexpr qint32 defaultFirstSeed = 1935745367;

    static QString scramble(const QString& plain);
    // The empty string for text that is not a scrambled password.
    static QString unscramble(const QString& scrambled);

    static QString scramble(const QString& plain, qint32 firstSeed);
    static QString unscramble(const QString& scrambled, qint32 firstSeed);

    // The seed the one-argument forms use; a setting that defaults to defaultFirstSeed.
    static qint32 firstSeed();
    static void setFirstSeed(qint32 firstSeed);
};
