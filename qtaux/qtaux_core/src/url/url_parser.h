#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The places in one text that UrlParser looks for again and again when it reads
// many candidates from that text (white space, '?', '#', '@', ']', and where a
// query or fragment stops). Built once, it answers each search with a lookup,
// so a message full of URL starts is not scanned to each candidate's end anew.
class UrlScanIndex
{
public:
    explicit UrlScanIndex(QStringView text);

private:
    friend class UrlParser;
    enum Kind
    {
        Space,
        Question,
        Hash,
        At,
        CloseBracket,
        QueryStop, // neither a query character nor the start of a percent triple
        KindCount,
    };
    // The first position at or after `from` of that kind; the text's size for none.
    qsizetype next(Kind kind, qsizetype from) const;

    QStringView m_text;
    QList<qsizetype> m_positions[KindCount];
};

// Reads a URL from the front of a text by the generic syntax (scheme, user
// information, host, port, path, query, fragment) and tells how far it reaches.
// Every range is a view into the text given to parse(): the caller keeps that
// text alive while it reads them. A null view is an absent component; an empty
// non-null one is present but empty.
class UrlParser
{
public:
    UrlParser() = default;

    // True when the whole syntax was read; false for an empty candidate or a
    // syntax error. m_url and m_isUrlValid are meaningful after any call.
    // With an index, `input` must lie inside the text the index was built from:
    // the results are the same as without it.
    bool parse(QStringView input, bool withoutScheme, const UrlScanIndex* index = nullptr);

    QStringView input() const { return m_input; }
    QStringView rest() const { return m_rest; }
    QStringView queryCandidate() const { return m_queryCandidate; }
    QStringView fragmentCandidate() const { return m_fragmentCandidate; }
    QStringView url() const { return m_url; }
    QStringView scheme() const { return m_scheme; }
    QStringView userName() const { return m_userName; }
    QStringView password() const { return m_password; }
    QStringView host() const { return m_host; }
    QStringView port() const { return m_port; }
    QStringView path() const { return m_path; }
    QStringView query() const { return m_query; }
    QStringView fragment() const { return m_fragment; }
    bool withoutScheme() const { return m_withoutScheme; }
    bool hasAuthority() const { return m_hasAuthority; }
    bool hostIsIPv4() const { return m_hostIsIPv4; }
    bool hostIsIPv6() const { return m_hostIsIPv6; }
    bool hostIsIPvFuture() const { return m_hostIsIPvFuture; }
    bool isUrlValid() const { return m_isUrlValid; }
    bool hasError() const { return m_hasError; }
    QString errorString() const { return m_errorString; }
    // How many units the last parse handed to QUrl for checking (host, URL).
    qsizetype unitsChecked() const { return m_unitsChecked; }

private:
    void reset();
    bool fail(const QString& error);
    void preScanQueryAndFragment();
    bool parseScheme();
    void parseUserInfo();
    bool parseHost();
    bool parseRegisteredName();
    void parsePath();
    bool finish(qsizetype end);
    QStringView take(qsizetype length);
    qsizetype find(QStringView view, UrlScanIndex::Kind kind, char16_t c) const;
    qsizetype queryRunEnd(QStringView text, qsizetype i) const;

    QStringView m_input;
    QStringView m_rest;
    QStringView m_queryCandidate;
    QStringView m_fragmentCandidate;
    QStringView m_url;
    QStringView m_scheme;
    QStringView m_userName;
    QStringView m_password;
    QStringView m_host;
    QStringView m_port;
    QStringView m_path;
    QStringView m_query;
    QStringView m_fragment;
    bool m_withoutScheme = false;
    bool m_hasAuthority = false;
    bool m_hostIsIPv4 = false;
    bool m_hostIsIPv6 = false;
    bool m_hostIsIPvFuture = false;
    bool m_isUrlValid = false;
    bool m_hasError = false;
    QString m_errorString;
    const UrlScanIndex* m_index = nullptr;
    qsizetype m_unitsChecked = 0;
};
