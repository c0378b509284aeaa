#include "processuslie.h"

#include <sys/prctl.h>
#include <unistd.h>

namespace zo {

void lieAuTest(QProcess &p, int signal, bool groupe) {
  const pid_t test = getpid();
  // Runs in the child between fork and exec: system calls only.
  p.setChildProcessModifier([test, signal, groupe] {
    if (groupe) setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, signal);
    // The test died before the request took effect: nobody would signal.
    if (getppid() != test) _exit(127);
  });
}

void demarreGroupeLie(QProcess &p, const QString &programme, const QStringList &arguments) {
  // The shell gets SIGTERM when the test dies (or when the group is
  // stopped) and kills its whole group: the program and its workers, which
  // no signal of their parent's death reaches.
  lieAuTest(p, SIGTERM, true);
  p.start(QStringLiteral("/bin/sh"),
          QStringList{QStringLiteral("-c"), QStringLiteral("trap 'kill -KILL 0' TERM; \"$@\" & wait $!"),
                      QStringLiteral("sh"), programme} +
              arguments);
}

}  // namespace zo
