// The walk's checks of what is drawn, each on a small picture or window made
// for it: the check flags the fault the picture shows and passes the same
// picture without it.
#include "DrawnChecks.h"
#include "PixelChecks.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// A line of strokes as an icon draws them: 2 px wide, antialiased.
QImage iconPicture(QRgb ground, QRgb ink, QSize size = QSize(24, 24))
{
    // The strokes keep 4 px clear of the edges. At the default 24 x 24 the diagonals run between 4
    // and 19 (24 - 5), and the circle is 11 px wide (24 - 13), from 6.5 to 17.5. The border
    // therefore stays pure ground, which marksOfAnIcon() needs to find the ground colour.
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(ink), 2));
    p.drawLine(4, 4, size.width() - 5, size.height() - 5);
    p.drawLine(4, size.height() - 5, size.width() - 5, 4);
    p.drawEllipse(QRectF(6.5, 6.5, size.width() - 13, size.height() - 13));
    return image;
}

// A projector's cell with its grid: drawn over the whole cell, or (as on a
// first show before the cell had its size) in its top-left quarter.
QImage gridPicture(bool quarter)
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(qRgb(34, 34, 34));
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 200, 0), 1));
    // The quarter grid halves both sides, 150 x 90 against 300 x 180, and keeps the same top left
    // corner. It therefore ends near (160, 100), while the full grid reaches (310, 190).
    const QRect grid = quarter ? QRect(10, 10, 150, 90) : QRect(10, 10, 300, 180);
    // Five lines each way make four fields. Multiplying before dividing keeps the rounding from
    // adding up: the full grid has its vertical lines at x = 10, 85, 160, 235 and 310, its
    // horizontal ones at y = 10, 55, 100, 145 and 190.
    for (int i = 0; i <= 4; ++i) {
        p.drawLine(grid.left() + i * grid.width() / 4, grid.top(), grid.left() + i * grid.width() / 4, grid.bottom());
        p.drawLine(grid.left(), grid.top() + i * grid.height() / 4, grid.right(), grid.top() + i * grid.height() / 4);
    }
    return image;
}

// A window part for a check, with or without the fault.
struct Fixture
{
    // Becomes part of the test's row names, so it has to be unique in the list; it is read as
    // Latin-1.
    const char *name;
    // Builds a new window on each call and hands it to the caller, who must delete it. Both
    // variants should differ in the fault alone, or the clean row proves nothing about it.
    std::function<QWidget *(bool faulty)> make;
    // Returns one text per fault found, empty for a clean window. It gets the window after it has
    // been shown, since several checks read what was drawn.
    std::function<QStringList(QWidget *)> check;
};

// Makes the parentless window that a fixture puts its parts on. The parts are its children, so
// deleting the page deletes them too.
QWidget *page(QRgb ground)
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("page"));
    // The selector names the page's object, so the colour stays on the page and is not inherited
    // by the parts placed on it; the object name above has to match it.
    w->setStyleSheet(QStringLiteral("QWidget#page { background: %1; }").arg(QColor(ground).name()));
    // Has the style sheet's background painted for a plain QWidget.
    w->setAttribute(Qt::WA_StyledBackground);
    // The fixtures place their parts by fixed coordinates within this size; the widest, the 480 px
    // strip at x = 10, ends at 490.
    w->resize(500, 300);
    return w;
}

QIcon strokeIcon(QRgb ink)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    // The ground stays transparent, so the icon is judged against whatever the button paints
    // beneath it; that needs a format with an alpha channel.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(ink), 2));
    p.drawLine(4, 4, 19, 19);
    p.drawLine(4, 19, 19, 4);
    // Drawing has to be finished before the picture is turned into a pixmap.
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

// Light and Dark serve both as the colour of the pages and as the ground handed to the off-theme
// checks, so the two sides agree.
const QRgb Light = qRgb(0xf2, 0xf2, 0xf2);
const QRgb Dark = qRgb(0x22, 0x22, 0x22);

// Built on the first call and kept for the whole run, so that an index or a reference into it
// stays valid between checkOnWindow_data() and checkOnWindow(). The list holds functions only; no
// widget exists until make() is called. A new entry gets its faulty and its clean row without
// further code.
const QList<Fixture> &fixtures()
{
    static const QList<Fixture> list{
        {"dark block in a light theme",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *cell = new QFrame(w);
             cell->setObjectName(QStringLiteral("cell"));
             // The same two colours stand in offTheme_data() as plain values: slate on Light is
             // off the theme, white on Light is not. Here they have to be found from the drawn
             // window.
             cell->setStyleSheet(QStringLiteral("QFrame#cell { background: %1; }")
                                     .arg(faulty ? QStringLiteral("rgb(44, 59, 79)") : QStringLiteral("#ffffff")));
             cell->setGeometry(20, 20, 200, 120);
             return w;
         },
         [](QWidget *w) {
             return DrawnChecks::offThemeBlocks(DrawnChecks::Picture(w), Light, [](const QWidget *) { return false; });
         }},
        {"light block in a dark theme, not a light glyph",
         [](bool faulty) {
             QWidget *w = page(Dark);
             auto *b = new QPushButton(w);
             // The style sheets below select this name. The arrow has the colour of the faulty
             // block, 0xcdcdcd, so the variants differ in how much of the button is light, not in
             // how light it is. Its picture is found through the "walk" search path that
             // initTestCase() sets.
             b->setObjectName(QStringLiteral("arrow"));
             // The face of a picture button: a plain light block, or a
             // light arrow on the page's own dark ground.
             b->setStyleSheet(faulty ? QStringLiteral("QPushButton#arrow { border: none; background: #cdcdcd; }")
                                     : QStringLiteral("QPushButton#arrow { border: none; background: transparent; "
                                                      "image: url(walk:arrow.png); }"));
             b->setGeometry(20, 20, 60, 60);
             return w;
         },
         [](QWidget *w) {
             return DrawnChecks::offThemeBlocks(DrawnChecks::Picture(w), Dark, [](const QWidget *) { return false; });
         }},
        {"faint icon",
         [](bool faulty) {
             QWidget *w = page(qRgb(0xe6, 0xe6, 0xe6));
             auto *b = new QToolButton(w);
             // The faulty ink and the page make the "grey on grey" pair of marksOfAnIcon_data(),
             // whose contrast is expected between 1.15 and 1.35.
             b->setIcon(strokeIcon(faulty ? qRgb(0xd0, 0xd0, 0xd0) : qRgb(0x30, 0x30, 0x30)));
             b->setIconSize(QSize(24, 24));
             b->setToolTip(QStringLiteral("Refresh"));
             // The button's ground is the page's own and it has no border, so the strokes of the
             // icon are the only marks on it.
             b->setStyleSheet(QStringLiteral("QToolButton { border: none; background: #e6e6e6; }"));
             b->setGeometry(10, 10, 32, 32);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::faintIcons(DrawnChecks::Picture(w)); }},
        {"faint switch track",
         [](bool faulty) {
             QWidget *w = page(Dark);
             auto *box = new QCheckBox(QStringLiteral("Polling"), w);
             box->setAccessibleName(QStringLiteral("checkbox_switch"));
             // Only the track changes. The faulty one is 8 levels per channel lighter than the
             // page (0x2a against 0x22), the other 72 (0x6a). The knob is equally light in both,
             // so a visible knob must not hide a faint track.
             box->setStyleSheet(QStringLiteral("QCheckBox { color: white; } QCheckBox::indicator { width: 40px; "
                                               "height: 20px; border-radius: 10px; background: %1; "
                                               "image: url(walk:knob.png); }")
                                    .arg(faulty ? QStringLiteral("#2a2a2a") : QStringLiteral("#6a6a6a")));
             box->setGeometry(10, 10, 200, 30);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::faintSwitches(DrawnChecks::Picture(w)); }},
        {"faint disabled text",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *label = new QLabel(QStringLiteral("Hue"), w);
             label->setStyleSheet(QStringLiteral("QLabel:disabled { color: %1; }")
                                      .arg(faulty ? QStringLiteral("#cccccc") : QStringLiteral("#8a8a8a")));
             QFont f = label->font();
             f.setPointSize(14);
             label->setFont(f);
             label->setGeometry(10, 10, 120, 30);
             // The :disabled rule applies only from here on; with the label enabled both variants
             // would be drawn alike.
             label->setEnabled(false);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::faintDisabledTexts(DrawnChecks::Picture(w)); }},
        {"plain check box cells beside switches",
         [](bool faulty) {
             QWidget *w = page(Light);
             // The group's switch: a checkable picture button.
             auto *group = new QToolButton(w);
             group->setCheckable(true);
             group->setChecked(true);
             group->setAutoRaise(true);
             QPixmap track(40, 20);
             // A new pixmap has undefined contents until it is filled.
             track.fill(Qt::transparent);
             // The temporary painter ends with this statement, so the track is finished before the
             // icon is made from it.
             QPainter(&track).fillRect(2, 4, 36, 12, QColor(0x3a, 0x7b, 0xd5));
             group->setIcon(QIcon(track));
             group->setIconSize(QSize(40, 20));
             group->setToolTip(QStringLiteral("On/Off"));
             group->setGeometry(10, 10, 48, 28);
             auto *table = new QTableView(w);
             // The table does not take over a model set on it; as the table's child the model is
             // deleted with the window.
             auto *model = new QStandardItemModel(2, 2, table);
             for (int r = 0; r < 2; ++r) {
                 model->setItem(r, 0, new QStandardItem(QStringLiteral("Power on")));
                 auto *cell = new QStandardItem;
                 // The faulty cell shows a check box and no text, the clean one the word "On". The
                 // switch above is there in both, so it alone must not be flagged.
                 if (faulty) {
                     cell->setCheckable(true);
                     cell->setCheckState(Qt::Checked);
                 } else {
                     cell->setText(QStringLiteral("On"));
                 }
                 model->setItem(r, 1, cell);
             }
             table->setModel(model);
             table->setGeometry(10, 50, 300, 120);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::plainCheckCells(DrawnChecks::Picture(w)); }},
        {"columns wider than the view",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *table = new QTableView(w);
             // The model has to be set before the widths, since without it the header has no
             // columns to resize.
             table->setModel(new QStandardItemModel(3, 3, table));
             // Three columns of 150 px need 450 in a view of 300; three of 80 need 240 and leave
             // 60 for the row header and the frame.
             for (int c = 0; c < 3; ++c)
                 table->setColumnWidth(c, faulty ? 150 : 80);
             table->setGeometry(10, 10, 300, 150);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::cutColumns(w); }},
        {"path wider than its field",
         [](bool faulty) {
             QWidget *w = page(Light);
             // The long path has 47 characters, which would have to be about 3 px wide each to fit
             // the 150 px field.
             auto *edit = new QLineEdit(faulty ? QStringLiteral("/home/installer/.local/share/Beamdesk/log/error")
                                               : QStringLiteral("/tmp/log"),
                                        w);
             edit->setGeometry(10, 10, 150, 30);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::cutFields(w); }},
        {"address showing its mask's blanks",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *edit = new QLineEdit(w);
             if (faulty)
                 edit->setInputMask(QStringLiteral("000.000.000.000; "));
             edit->setText(QStringLiteral("127.0.0.2"));
             edit->setGeometry(10, 10, 250, 30);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::cutFields(w); }},
        {"note lying over the next title",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *box = new QGroupBox(QStringLiteral("Network"), w);
             box->setGeometry(10, 60, 300, 100);
             auto *note = new QLabel(QStringLiteral("Changing the network may cut the link"), w);
             // The box and its title start at y = 60. At 50 the 30 px high note reaches down to 79
             // and covers the title; at 20 it ends at 49, clear of it.
             note->setGeometry(10, faulty ? 50 : 20, 300, 30);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::groupTitles(w); }},
        {"tabs wider than their bar",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *bar = new QTabBar(w);
             bar->setElideMode(Qt::ElideRight);
             // Keeps the tabs at their own widths instead of stretching them over the bar, so the
             // bar's width alone decides whether they fit.
             bar->setExpanding(false);
             bar->addTab(QStringLiteral("Warp + Blending Area"));
             bar->addTab(QStringLiteral("Screen Alignment"));
             bar->setGeometry(10, 10, faulty ? 160 : 440, 30);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::cutTabs(w); }},
        {"ribbon caption wider than its button",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *b = new QToolButton(w);
             b->setIcon(strokeIcon(Dark));
             b->setIconSize(QSize(24, 24));
             b->setText(QStringLiteral("Geometry Adjustment"));
             b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
             // The hint is asked for after icon, text and style are set, since it depends on all
             // three; the clean button is as wide as the style wants, whatever the font.
             b->setGeometry(10, 10, faulty ? 60 : b->sizeHint().width(), 60);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::cutIconCaptions(w); }},
        {"strip of buttons wider than its view",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *area = new QScrollArea(w);
             area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             // Lets the row grow with the view but not shrink below what its buttons need, so at
             // 200 px it stays wider than the view and is cut.
             area->setWidgetResizable(true);
             auto *row = new QWidget;
             auto *layout = new QHBoxLayout(row);
             for (const char *caption : {"All", "Edge Blending", "Installation", "Picture"})
                 layout->addWidget(new QPushButton(QLatin1String(caption)));
             // The row is handed over with its layout and buttons in place, as the scroll area
             // needs them to size it; the area owns it from then on.
             area->setWidget(row);
             area->setGeometry(10, 10, faulty ? 200 : 480, 60);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::cutStrips(w); }},
        {"icon-only button without a tool tip",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *b = new QToolButton(w);
             b->setIcon(strokeIcon(Dark));
             if (!faulty)
                 b->setToolTip(QStringLiteral("Grid"));
             b->setGeometry(10, 10, 32, 32);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::silentIconButtons(w); }},
        {"sliders of one box of different lengths",
         [](bool faulty) {
             QWidget *w = page(Light);
             for (int i = 0; i < 3; ++i) {
                 auto *s = new QSlider(Qt::Horizontal, w);
                 // Two sliders of 200 px set the expected length, and only the third departs from
                 // it.
                 s->setGeometry(10, 10 + 40 * i, faulty && i == 2 ? 113 : 200, 24);
             }
             return w;
         },
         [](QWidget *w) { return DrawnChecks::unevenSliders(w); }},
        {"combo box starting left of its column",
         [](bool faulty) {
             QWidget *w = page(Light);
             for (int i = 0; i < 4; ++i) {
                 auto *c = new QComboBox(w);
                 c->addItem(QStringLiteral("Auto"));
                 // Three boxes at x = 120 make the column; the faulty fourth starts 45 px left of
                 // it with the same width, so its right edge is off too.
                 c->setGeometry(faulty && i == 3 ? 75 : 120, 10 + 36 * i, 250, 30);
             }
             return w;
         },
         [](QWidget *w) { return DrawnChecks::misalignedControls(w); }},
        {"choice under a switch, above rows of slider and field",
         [](bool faulty) {
             // The choice lines up with the switch above it (or starts
             // left of both), not with the fields of the rows below.
             QWidget *w = page(Light);
             auto *onOff = new QCheckBox(w);
             onOff->setAccessibleName(QStringLiteral("checkbox_switch"));
             onOff->setGeometry(120, 10, 40, 24);
             auto *c = new QComboBox(w);
             c->addItem(QStringLiteral("Top left"));
             // The clean choice shares x = 120 with the switch and must pass although the fields
             // below start at 150. At 110 it matches neither.
             c->setGeometry(faulty ? 110 : 120, 44, 150, 30);
             for (int i = 0; i < 2; ++i)
                 (new QSpinBox(w))->setGeometry(150, 84 + 36 * i, 80, 30);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::misalignedControls(w); }},
        {"note cut through by the edge of its view",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *area = new QScrollArea(w);
             auto *contents = new QWidget;
             contents->resize(300, 400);
             auto *note = new QLabel(QStringLiteral("Changing the network settings may cut the link\nto the "
                                                    "projector until it starts again."),
                                     contents);
             // The note needs its real height now, because the clean view's height is worked out
             // from it.
             note->adjustSize();
             const int line = note->fontMetrics().lineSpacing();
             // The view ends in the middle of the note's first line, or
             // below its last.
             note->move(10, 100);
             area->setWidget(contents);
             // The contents are not scrolled, so the note starts 100 px down the view. With a line
             // spacing of 16 and a note 32 px high, the faulty view is 112 high and ends inside
             // the first line; the clean one is 142 and shows both lines.
             area->setGeometry(10, 10, 320, faulty ? 100 + line / 2 + 4 : 100 + note->height() + 10);
             return w;
         },
         [](QWidget *w) { return DrawnChecks::cutTextLines(w); }},
        {"choice starting left of its column",
         [](bool faulty) {
             QWidget *w = page(Light);
             int i = 0;
             for (const char *caption : {"Off", "ColorMax", "Manual Color Matching"}) {
                 auto *b = new QRadioButton(QLatin1String(caption), w);
                 // Only the middle button moves, 20 px to the left, so the ones above and below it
                 // still mark the column.
                 b->setGeometry(faulty && i == 1 ? 10 : 30, 10 + 30 * i, 250, 24);
                 ++i;
             }
             return w;
         },
         [](QWidget *w) { return DrawnChecks::misalignedControls(w); }},
        {"caption touching its slider",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *label = new QLabel(QStringLiteral("Horizontal"), w);
             label->adjustSize();
             label->move(10, 10);
             auto *s = new QSlider(Qt::Horizontal, w);
             // right() is the label's last pixel column, so adding 2 leaves a single free pixel
             // before the slider, adding 12 leaves 11.
             s->setGeometry(label->geometry().right() + (faulty ? 2 : 12), 10, 150, label->height());
             return w;
         },
         [](QWidget *w) { return DrawnChecks::touchingLabels(w); }},
        {"group box with nothing in it",
         [](bool faulty) {
             QWidget *w = page(Light);
             auto *box = new QGroupBox(QStringLiteral("Network"), w);
             box->setGeometry(10, 10, 300, 120);
             // The label is a child of the box, not merely placed over it, so the box really has
             // contents.
             if (!faulty)
                 (new QLabel(QStringLiteral("DHCP"), box))->setGeometry(10, 30, 100, 24);
             return w;
         },
         [](QWidget *w) { return LookChecks::emptyFrames(w); }},
    };
    return list;
}

} // namespace

// Tests the pixel functions on plain pictures first, then the window checks built for the walk on
// the fixtures. Qt Test calls initTestCase() before the other slots and each _data() slot before
// the test of the same name, which then runs once per row.
class TstPixelChecks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dominantColourAndShare();
    void marksOfAnIcon_data();
    void marksOfAnIcon();
    void offTheme_data();
    void offTheme();
    void visitsCompared();
    void checkOnWindow_data();
    void checkOnWindow();

private:
    // Holds the pictures that the style sheets name as walk:arrow.png and walk:knob.png. It is a
    // member because its destructor removes the folder, and the pictures are needed until the last
    // fixture has been shown.
    QTemporaryDir mArrowDir;
};

// A light arrow, as a picture button of the lens page shows it.
void TstPixelChecks::initTestCase()
{
    QImage arrow(60, 60, QImage::Format_ARGB32);
    arrow.fill(Qt::transparent);
    QPainter p(&arrow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xcd, 0xcd, 0xcd));
    // The triangle is 52 px wide and 52 high: 1352 of the button's 3600 pixels, about 38 %. Most
    // of the button therefore keeps the page's dark ground, which is what sets the arrow apart
    // from a light block.
    p.drawPolygon(QPolygon({QPoint(30, 4), QPoint(56, 56), QPoint(4, 56)}));
    p.end();
    // A failure here ends the run before any other test, so no fixture is judged without its
    // pictures.
    QVERIFY(mArrowDir.isValid());
    QVERIFY(arrow.save(mArrowDir.filePath(QStringLiteral("arrow.png"))));
    // A switch's knob at its left end: light, whatever its track.
    QImage knob(40, 20, QImage::Format_ARGB32);
    knob.fill(Qt::transparent);
    QPainter k(&knob);
    k.setRenderHint(QPainter::Antialiasing);
    k.setPen(Qt::NoPen);
    k.setBrush(QColor(0xa0, 0xa0, 0xa0));
    // The knob is 14 px across with 3 px of track above, below and to its left, in a picture of
    // the indicator's size, 40 x 20.
    k.drawEllipse(QRectF(3, 3, 14, 14));
    k.end();
    QVERIFY(knob.save(mArrowDir.filePath(QStringLiteral("knob.png"))));
    // From now on "walk:" in a file name stands for this folder; it has to be set before the first
    // fixture is built.
    QDir::setSearchPaths(QStringLiteral("walk"), {mArrowDir.path()});
}

void TstPixelChecks::dominantColourAndShare()
{
    QImage image(90, 30, QImage::Format_RGB32);
    image.fill(qRgb(44, 59, 79));
    // White covers 30 of the 90 columns, so slate keeps 60 / 90, the share of two thirds expected
    // below.
    QPainter(&image).fillRect(60, 0, 30, 30, QColor(Qt::white));
    const PixelChecks::Dominant d = PixelChecks::dominantColour(image, image.rect());
    QCOMPARE(QColor(d.colour), QColor(44, 59, 79));
    QVERIFY(qAbs(d.share - 2.0 / 3) < 0.01);
    // Only the area asked for counts.
    QCOMPARE(QColor(PixelChecks::dominantColour(image, QRect(60, 0, 30, 30)).colour), QColor(Qt::white));
}

void TstPixelChecks::marksOfAnIcon_data()
{
    // Names and types of the columns have to match the QFETCH lines of marksOfAnIcon(). The last
    // two bracket the measured contrast: atLeast is included, below is not.
    QTest::addColumn<QRgb>("ground");
    QTest::addColumn<QRgb>("ink");
    QTest::addColumn<double>("atLeast");
    QTest::addColumn<double>("below");
    // The ratios of the flat colours, as antialiased strokes reach them.
    QTest::newRow("grey on grey") << qRgb(0xe6, 0xe6, 0xe6) << qRgb(0xd0, 0xd0, 0xd0) << 1.15 << 1.35;
    QTest::newRow("dark on light") << qRgb(0xf2, 0xf2, 0xf2) << qRgb(0x30, 0x30, 0x30) << 10.0 << 99.0;
    QTest::newRow("white on dark") << qRgb(0x22, 0x22, 0x22) << qRgb(0xff, 0xff, 0xff) << 12.0 << 99.0;
    QTest::newRow("dark on dark") << qRgb(0x22, 0x22, 0x22) << qRgb(0x2e, 0x2e, 0x2e) << 1.0 << 1.3;
}

void TstPixelChecks::marksOfAnIcon()
{
    QFETCH(QRgb, ground);
    QFETCH(QRgb, ink);
    QFETCH(double, atLeast);
    QFETCH(double, below);
    const QImage image = iconPicture(ground, ink);
    const PixelChecks::Marks m = PixelChecks::marksOnOwnGround(image, image.rect());
    // The ground found is checked first, since the contrast of the marks is only meaningful
    // against the right one. It may be a hair off, hence a ratio below 1.02 instead of equality.
    QVERIFY(PixelChecks::contrast(m.ground, ground) < 1.02);
    QVERIFY2(m.contrast >= atLeast && m.contrast < below, qPrintable(QString::number(m.contrast)));
}

void TstPixelChecks::offTheme_data()
{
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<QRgb>("ground");
    QTest::addColumn<bool>("off");
    // Slate and white each appear on both grounds with opposite answers, so a verdict from the
    // colour alone, without the ground, would fail.
    QTest::newRow("slate in light") << qRgb(44, 59, 79) << Light << true;
    QTest::newRow("grey button in base") << qRgb(0x55, 0x55, 0x55) << qRgb(0xe6, 0xe6, 0xe6) << true;
    QTest::newRow("white field in light") << qRgb(255, 255, 255) << Light << false;
    QTest::newRow("light grey in light") << qRgb(0xd0, 0xd0, 0xd0) << Light << false;
    QTest::newRow("white in dark") << qRgb(255, 255, 255) << Dark << true;
    QTest::newRow("slate in dark") << qRgb(44, 59, 79) << Dark << false;
    QTest::newRow("black in dark") << qRgb(0, 0, 0) << Dark << false;
}

void TstPixelChecks::offTheme()
{
    QFETCH(QRgb, colour);
    QFETCH(QRgb, ground);
    QFETCH(bool, off);
    QCOMPARE(PixelChecks::offTheme(colour, ground), off);
}

void TstPixelChecks::visitsCompared()
{
    const QImage right = gridPicture(false);
    const QImage quarter = gridPicture(true);
    // The same picture twice: nothing differs.
    QVERIFY(!PixelChecks::compare(right, gridPicture(false)).differs());
    // A grid in the quarter of its cell differs, in one place.
    const PixelChecks::Difference d = PixelChecks::compare(quarter, right);
    QVERIFY(d.differs());
    QVERIFY(!d.sizeDiffers());
    QVERIFY(d.bounds.width() > 100 && d.bounds.height() > 60);
    QVERIFY(!d.clusters().isEmpty());
    // The point lies beyond the quarter grid, which ends near (160, 100), and inside the full one,
    // but on none of its lines: the nearest are x = 160 and 235, y = 145 and 190. The cluster has
    // to span the place, not just the changed pixels.
    QVERIFY(d.clusters().first().contains(QPoint(200, 150)));
    // A caret and a changed digit where the live parts are told: ignored.
    QImage live = right.copy();
    QPainter(&live).fillRect(QRect(40, 40, 2, 16), Qt::white);
    QPainter(&live).fillRect(QRect(250, 170, 9, 12), Qt::white);
    // Shows that the two marks do count when no live parts are told; otherwise the next line would
    // pass for a comparison that sees nothing.
    QVERIFY(PixelChecks::compare(right, live).differs());
    QVERIFY(!PixelChecks::compare(right, live, QRegion(40, 40, 2, 16) + QRegion(250, 170, 9, 12)).differs());
    // One or two pixels drawn a shade apart (another antialiasing) are no
    // difference.
    QImage shade = right.copy();
    shade.setPixel(100, 100, qRgb(60, 60, 60));
    shade.setPixel(101, 100, qRgb(40, 40, 40));
    QVERIFY(!PixelChecks::compare(right, shade).differs());
    // A picture of another size always differs.
    QVERIFY(PixelChecks::compare(right, right.copy(0, 0, 300, 200)).sizeDiffers());
    // The marked picture outlines the place.
    const QImage out = PixelChecks::marked(right, d);
    QCOMPARE(out.size(), right.size());
    // Looks one pixel inside the cluster's top left corner, where the outline has to be red.
    QCOMPARE(QColor(out.pixel(d.clusters().first().topLeft() + QPoint(1, 1))), QColor(Qt::red));
}

void TstPixelChecks::checkOnWindow_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<bool>("faulty");
    // A row carries the index of its fixture, as a plain int can be fetched without registering a
    // type. Even rows are faulty, odd ones clean.
    for (int i = 0; i < fixtures().size(); ++i) {
        QTest::newRow(qPrintable(QStringLiteral("%1, faulty").arg(QLatin1String(fixtures().at(i).name)))) << i << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, clean").arg(QLatin1String(fixtures().at(i).name)))) << i << false;
    }
}

void TstPixelChecks::checkOnWindow()
{
    QFETCH(int, fixture);
    QFETCH(bool, faulty);
    const Fixture &f = fixtures().at(fixture);
    // Owns the window, so it is deleted also when a QVERIFY below returns early.
    std::unique_ptr<QWidget> window(f.make(faulty));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Handles what showing the window has queued, such as layout and repaint events, before the
    // check looks at it.
    QCoreApplication::processEvents();
    const QStringList found = f.check(window.get());
    // Any report counts for the faulty variant, whatever it says; for the clean one a single
    // report fails the row and is printed.
    if (faulty)
        QVERIFY2(!found.isEmpty(), "the fault was not flagged");
    else
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// Creates the QApplication that widgets and pixmaps need before the tests run.
QTEST_MAIN(TstPixelChecks)
#include "tst_pixelchecks.moc"
