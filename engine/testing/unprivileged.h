#pragma once
// Runs a test body in a child process as an unprivileged user, so that a
// test of file permissions means something when the tests run as root (root
// reads and writes every file whatever its mode). Run by root, the child
// becomes `nobody`; run by anyone else, it keeps that user. The child's log
// lines come back with its exit code.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ChildRun {
    int code = -1;  // the body's return value; -1 when the child did not end by itself
    std::vector<std::string> log;
    bool logged(std::string_view fragment) const;
};

// The user and group the child runs as.
uid_t unprivilegedUid();
gid_t unprivilegedGid();

ChildRun runUnprivileged(const std::function<int()>& body);

// Runs the body in a child process after `prepare` (in the child) returned
// true; 125 when it did not.
ChildRun runInChild(const std::function<bool()>& prepare, const std::function<int()>& body);

}  // namespace engine
