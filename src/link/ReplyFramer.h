#pragma once

#include <QByteArray>

// Cuts the byte stream of a projector connection into reply lines. A reply
// is the text up to and including a CR, with the LF after it when that came
// in the same piece; CR and LF bytes before a reply (the LF of a reply whose
// CR came in an earlier piece, blank lines) are skipped, NUL bytes dropped.
//
// A reply is a short line: once more than maxLineBytes arrive without a CR,
// the framer is over its limit and yields nothing more until clear(). Each
// piece is searched for the CR only in its own new bytes, so a slow stream
// of a long line costs no more than its length.
class ReplyFramer
{
public:
    explicit ReplyFramer(int maxLineBytes) : mMax(maxLineBytes) {}

    void append(const QByteArray &bytes);
    // Takes the next complete reply; false when there is none (yet).
    bool next(QByteArray *reply);
    // True once a line went beyond the limit.
    bool overLimit() const { return mOver; }
    void clear();
    // Bytes held for a reply still incomplete.
    int pending() const { return mBuffer.size() - mStart; }

private:
    void compact();

    int mMax;
    QByteArray mBuffer;
    int mStart = 0;   // where the unread part of mBuffer begins
    int mScanned = 0; // bytes after mStart known to hold no CR
    bool mOver = false;
};
