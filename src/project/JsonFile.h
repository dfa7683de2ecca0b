#pragma once

#include <QJsonObject>
#include <QString>

// One JSON object built member by member, and the move of JSON objects between
// memory and files. Members are kept in ascending key order (one per key);
// every text and file lists them in that order.
class JsonFile
{
public:
    JsonFile() = default;
    explicit JsonFile(const QJsonObject &object);

    void insert(const QString &key, bool value);
    void insert(const QString &key, int value);
    void insert(const QString &key, double value);
    void insert(const QString &key, const QString &value); // a null text is stored as ""
    // Without this overload a string literal would pick the bool overload.
    void insert(const QString &key, const char *value);
    void insert(const QString &key, const QJsonObject &value);
    void insert(const QString &key, const bool *values, int count);
    void insert(const QString &key, const int *values, int count);
    void insert(const QString &key, const double *values, int count);

    // The object as compact JSON text.
    QString text() const;
    const QJsonObject &object() const { return m_object; }

    // The object read from the file at path; an empty object when the file
    // cannot be read, is not JSON or does not hold an object. The held object
    // is left unchanged.
    QJsonObject load(const QString &path) const;
    // Writes the held object in indented form (4 blanks per level, a line
    // break at the end) through a temporary file that replaces the old one
    // only when complete. Returns false when the file could not be written;
    // the old file is then left as it was.
    bool save(const QString &path) const;

private:
    QJsonObject m_object;
};
