/*
 * Collects typed members into one JSON object and moves JSON objects between memory and files. The
 * insert overloads put their value into m_object, where a repeated key replaces the earlier value.
 * text() and save() write that object out, while load() returns what it read and does not touch
 * it. Failures are logged as debug messages; save() also reports them by its result, load() only
 * by an empty object.
 */
#include "JsonFile.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

template <typename T>
QJsonArray toArray(const T *values, int count)
{
    QJsonArray array;
    // A null pointer or a count of zero or less gives an empty array, so the key is still written.
    for (int i = 0; values && i < count; ++i)
        array.append(values[i]);
    return array;
}

} // namespace

JsonFile::JsonFile(const QJsonObject &object) : m_object(object) {}

void JsonFile::insert(const QString &key, bool value)
{
    m_object.insert(key, value);
}

void JsonFile::insert(const QString &key, int value)
{
    m_object.insert(key, value);
}

void JsonFile::insert(const QString &key, double value)
{
    m_object.insert(key, value);
}

void JsonFile::insert(const QString &key, const QString &value)
{
    m_object.insert(key, value.isNull() ? QStringLiteral("") : value);
}

void JsonFile::insert(const QString &key, const char *value)
{
    // fromUtf8() turns a null pointer into a null text, which the QString overload stores as "".
    insert(key, QString::fromUtf8(value));
}

void JsonFile::insert(const QString &key, const QJsonObject &value)
{
    m_object.insert(key, value);
}

void JsonFile::insert(const QString &key, const bool *values, int count)
{
    m_object.insert(key, toArray(values, count));
}

void JsonFile::insert(const QString &key, const int *values, int count)
{
    m_object.insert(key, toArray(values, count));
}

void JsonFile::insert(const QString &key, const double *values, int count)
{
    m_object.insert(key, toArray(values, count));
}

QString JsonFile::text() const
{
    return QString::fromUtf8(QJsonDocument(m_object).toJson(QJsonDocument::Compact));
}

QJsonObject JsonFile::load(const QString &path) const
{
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        file.close();
    } else {
        qDebug() << "Unable to load JSON file";
    }
    QJsonParseError error;
    // An unreadable file leaves bytes empty, which fails here as a parse error and ends in the
    // same empty object.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        qDebug() << "JSON error!";
    return doc.object();
}

bool JsonFile::save(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Fail to save contents to JSON file";
        return false;
    }
    const QByteArray bytes = QJsonDocument(m_object).toJson(QJsonDocument::Indented);
    // Returning before a successful commit() makes QSaveFile drop its temporary file.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qDebug() << "Fail to save contents to JSON file";
        return false;
    }
    return true;
}
