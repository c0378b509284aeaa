#include <QTest>
class TstMariaDb : public QObject {
  Q_OBJECT
};
QTEST_GUILESS_MAIN(TstMariaDb)
#include "tst_mariadb.moc"
