// placeholder
#include <QtTest>
class TestLinkMainWindow : public QObject { Q_OBJECT };
QTEST_MAIN(TestLinkMainWindow)
#include "tst_link_mainwindow.moc"
