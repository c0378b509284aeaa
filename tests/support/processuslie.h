#pragma once
// The processes a test starts (database and web servers, the browser, the
// clients and the scanner) end with the test, however it ends. A test that
// ends normally stops them itself; one that QTest aborts (its time limit
// per test function calls qFatal), that crashes, or that is killed alone
// runs no destructor, and what it started would keep running. So the
// kernel signals each of them when the test process dies
// (PR_SET_PDEATHSIG). (On its own timeout CTest stops and kills the test
// and every process under it; the rest is ours.)

#include <QProcess>
#include <QStringList>
#include <csignal>

namespace zo {

// Before `p` is started: it gets `signal` when the test process dies (if
// the test is already gone as it starts, it does not run). `groupe` puts it
// in a process group of its own. The test must start it from the thread
// that lives as long as the test (the main thread): the signal follows that
// thread's end.
void lieAuTest(QProcess &p, int signal = SIGKILL, bool groupe = false);

// Starts `programme` with `arguments` as the leader of a process group of
// its own, under a shell that kills that whole group when the test dies:
// for a server whose own workers outlive it (php -S with several workers).
// Stopping the group (kill of minus its process id) stops them all.
void demarreGroupeLie(QProcess &p, const QString &programme, const QStringList &arguments);

}  // namespace zo
