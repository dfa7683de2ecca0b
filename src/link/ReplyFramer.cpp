/*
 * Collects pieces in mBuffer and cuts replies off its front; next() is called until it returns
 * false, since one piece may complete several replies.
 */
#include "link/ReplyFramer.h"

void ReplyFramer::append(const QByteArray &bytes)
{
    if (mOver)
        return;
    compact();
    const int from = mBuffer.size();
    mBuffer += bytes;
    // A NUL is no part of a reply; what follows it is.
    if (mBuffer.indexOf('\0', from) >= 0) {
        QByteArray tail = mBuffer.mid(from);
        tail.replace('\0', QByteArray());
        mBuffer.truncate(from);
        mBuffer += tail;
    }
}

bool ReplyFramer::next(QByteArray *reply)
{
    if (mOver)
        return false;
    while (mStart < mBuffer.size() && (mBuffer.at(mStart) == '\n' || mBuffer.at(mStart) == '\r')) {
        ++mStart;
        mScanned = qMax(0, mScanned - 1);
    }
    // The search resumes past the bytes already known to hold no CR.
    const int cr = mBuffer.indexOf('\r', mStart + mScanned);
    if (cr < 0) {
        mScanned = mBuffer.size() - mStart;
        if (mScanned > mMax) {
            clear();
            // Set after clear(), which resets the flag.
            mOver = true;
        }
        return false;
    }
    // The CR itself does not count: with mMax 10, ten bytes and a CR pass, eleven do not.
    if (cr - mStart > mMax) {
        clear();
        mOver = true;
        return false;
    }
    // An LF arriving in a later piece is skipped by the loop above.
    int end = cr + 1;
    if (end < mBuffer.size() && mBuffer.at(end) == '\n')
        ++end;
    *reply = mBuffer.mid(mStart, end - mStart);
    mStart = end;
    mScanned = 0;
    return true;
}

void ReplyFramer::clear()
{
    mBuffer.clear();
    mBuffer.squeeze();
    mStart = 0;
    mScanned = 0;
    mOver = false;
}

void ReplyFramer::compact()
{
    // Drops the replies already taken, at most once per piece.
    if (mStart > 0) {
        mBuffer.remove(0, mStart);
        mStart = 0;
    }
}
