#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

class QJsonValue;

// JSON text in the very layout QJsonDocument writes indented (four spaces a
// level, `"key": value`, an empty container as its brackets on two lines,
// numbers as QJsonValue keeps and writes them), written straight into a
// string of UTF-8 bytes without building a document first.
//
// The members of an object are written in the order of their keys, as a
// QJsonObject keeps them: object() sorts them itself; between beginObject()
// and endObject() the caller gives them sorted.
class JsonWriter
{
public:
    // `level`: the indentation of the value written, for one that stands
    // inside a container written by someone else.
    explicit JsonWriter(std::string& out, int level = 0);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next member of an object.
    void key(QStringView name);
    void key(QLatin1String name);

    using Member = std::pair<QLatin1String, std::function<void()>>;
    // An object whose members each write their value; written sorted by key.
    void object(std::initializer_list<Member> members);

    void null();
    void boolean(bool value);
    // Written as QJsonValue writes a double: a whole number that a double
    // holds exactly (up to 2^53) as an integer, else in the shortest form that
    // reads back as the same double; null when it is not finite.
    void number(double value);
    void string(QStringView text);
    // Any JSON value, arrays and objects with everything in them.
    void value(const QJsonValue& value);

private:
    void beginValue();
    void begin(char bracket);
    void end(char bracket);
    // `lead` ("\n", ",\n" or nothing), then the indentation of `level`.
    void newLine(std::string_view lead, int level);

    std::string& m_out;
    int m_level;
    // Per open container: whether it has an element yet.
    QVarLengthArray<bool, 8> m_filled;
    bool m_afterKey = false;
};
