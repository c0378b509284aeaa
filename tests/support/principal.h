#pragma once
// The main function of every test program: as QTEST_MAIN and its kin, but
// the tests run with any warning counted as a failure (a warning a test
// expects is declared with QTest::ignoreMessage first).

#include <QObject>
#include <QTest>

namespace zo {

// QTest::qExec of `test`, where each warning a test function receives
// fails that function.
int executeEssais(QObject *test, int argc, char **argv);

}  // namespace zo

#define ZO_TEST_PRINCIPAL(TestObject, ...)   \
  int main(int argc, char *argv[]) {        \
    __VA_ARGS__                             \
    TestObject tc;                          \
    QTEST_SET_MAIN_SOURCE_PATH              \
    return zo::executeEssais(&tc, argc, argv); \
  }

#define ZO_TEST_MAIN(TestObject) ZO_TEST_PRINCIPAL(TestObject, QTEST_MAIN_SETUP())
#define ZO_TEST_GUILESS_MAIN(TestObject) ZO_TEST_PRINCIPAL(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define ZO_TEST_APPLESS_MAIN(TestObject) ZO_TEST_PRINCIPAL(TestObject)
