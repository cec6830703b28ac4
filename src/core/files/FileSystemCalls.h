#pragma once

#include <QString>
#include <QtGlobal>

// The calls of the operating system that saving a file makes, one method per
// call. The program uses them as they are; tests derive from them to make a
// single call fail. Each returns 0 or the error number (errno) of the failure.
class FileSystemCalls
{
public:
    virtual ~FileSystemCalls() = default;

    // Creates a new file for writing; fails with EEXIST when one is there.
    virtual int createNew(const QString& fileName, int& handle);
    // Writes the whole block.
    virtual int write(int handle, const char* data, qint64 size);
    // Waits until the disk holds what was written.
    virtual int sync(int handle);
    virtual int close(int handle);
    // Puts `from` in the place of `to` in one step, replacing what was there.
    virtual int replace(const QString& from, const QString& to);
    virtual int remove(const QString& fileName);
};

// What tells one file from another at a name: a file replaced by another
// one at the same name gets another identity.
struct FileIdentity
{
    bool exists = false;
    quint64 device = 0;
    quint64 node = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds where the platform keeps them
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity fileIdentity(const QString& fileName);
