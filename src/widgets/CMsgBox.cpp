#include "CMsgBox.h"
#include "ui_CMsgBox.h"

#include "widgets/CTitlebar.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

CMsgBox::CMsgBox(QWidget *parent) : CDialog(parent), ui(new Ui::CMsgBox)
{
    ui->setupUi(this);

    m_titleBar = new CTitlebar(this);
    installEventFilter(m_titleBar);
    auto *titleLayout = new QVBoxLayout(ui->frameTitlebar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addWidget(m_titleBar);
    // A message box is answered, not kept aside or enlarged: its title bar
    // shows the close button alone unless a caller asks for more.
    setMinimizeButtonVisible(false);
    setMaximizeButtonVisible(false);

    ui->label_Text->setTextFormat(Qt::AutoText);
    ui->label_Text->setOpenExternalLinks(true);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CMsgBox::slotUpdateTimer);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &CMsgBox::onButtonClicked);
}

CMsgBox::~CMsgBox()
{
    delete ui;
}

void CMsgBox::setTitle(const QString &title)
{
    setWindowTitle(title);
}

void CMsgBox::setText(const QString &text)
{
    ui->label_Text->setText(text);
    if (m_wrapColumns > 0)
        fitWrappedText();
}

void CMsgBox::setTextAlignment(Qt::Alignment alignment)
{
    ui->label_Text->setAlignment(alignment);
}

void CMsgBox::wrapLongLines(int columns)
{
    if (m_wrapColumns == 0)
        ui->label_Text->installEventFilter(this);
    m_wrapColumns = columns;
    // Measured in the font the box is drawn in (its style sheet's, which
    // takes hold when it is polished).
    ensurePolished();
    fitWrappedText();
}

void CMsgBox::fitWrappedText()
{
    QLabel *label = ui->label_Text;
    const int width = label->fontMetrics().averageCharWidth() * m_wrapColumns;
    label->setWordWrap(false);
    label->setMinimumSize(0, 0);
    if (label->sizeHint().width() <= width)
        return;
    label->setWordWrap(true);
    // A wrapped label asks for a width of its own choosing: it is held at
    // the width given, as tall as its text needs there. The measure leaves
    // out what a glyph of a fallback font (an arrow, a CJK character) may
    // add to its line when drawn: half a line more keeps the ink inside.
    label->setMinimumSize(width, label->heightForWidth(width) + label->fontMetrics().lineSpacing() / 2);
}

bool CMsgBox::eventFilter(QObject *watched, QEvent *event)
{
    // A new font or style (the font size or theme changed while the box is
    // open) measures the text again.
    if (watched == ui->label_Text && m_wrapColumns > 0
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        fitWrappedText();
    return CDialog::eventFilter(watched, event);
}

void CMsgBox::setMinimizeButtonVisible(bool visible)
{
    m_titleBar->setMinButtonVisible(visible);
}

void CMsgBox::setMaximizeButtonVisible(bool visible)
{
    m_titleBar->setMaxButtonVisible(visible);
}

void CMsgBox::setStandardButtons(QDialogButtonBox::StandardButtons buttons)
{
    if (buttons == QDialogButtonBox::NoButton) {
        ui->frameButtonBox->setFixedHeight(0);
        return;
    }
    ui->buttonBox->setStandardButtons(buttons);
    if (ui->buttonBox->buttons().size() < 3)
        ui->buttonBox->setStyleSheet(QStringLiteral("QPushButton { min-width: 120px; }"));
    else
        ui->buttonBox->setStyleSheet(QStringLiteral("QPushButton { min-width: 72px; }"));
    retranslateButtons();
}

void CMsgBox::setCenterButtons(bool center)
{
    ui->buttonBox->setCenterButtons(center);
}

void CMsgBox::startCountdown(int ms)
{
    m_end = QDeadlineTimer(ms, Qt::PreciseTimer);
    m_timer->start(100);
    slotUpdateTimer();
}

CMsgBox *CMsgBox::showNotice(QWidget *parent, const QString &title, const QString &text, int ms, bool modal)
{
    auto *box = new CMsgBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(modal);
    box->setTitle(title);
    box->setText(text);
    box->setTextAlignment(Qt::AlignCenter);
    box->setStandardButtons(QDialogButtonBox::NoButton);
    box->setCenterButtons(true);
    box->setMinimizeButtonVisible(false);
    box->setMaximizeButtonVisible(false);
    box->resize(400, 200);
    box->show();
    box->startCountdown(ms);
    return box;
}

void CMsgBox::setUp(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons,
                    QSize size)
{
    setTitle(title);
    setText(text);
    setStandardButtons(buttons);
    setMinimizeButtonVisible(false);
    setMaximizeButtonVisible(false);
    if (size.isValid())
        resize(size);
}

int CMsgBox::ask(QWidget *parent, const QString &title, const QString &text,
                 QDialogButtonBox::StandardButtons buttons, int width)
{
    return ask(parent, title, text, buttons, QSize(width, 200));
}

int CMsgBox::ask(QWidget *parent, const QString &title, const QString &text,
                 QDialogButtonBox::StandardButtons buttons, QSize size)
{
    CMsgBox box(parent);
    box.setUp(title, text, buttons, size);
    return box.exec();
}

void CMsgBox::onButtonClicked(QAbstractButton *button)
{
    done(ui->buttonBox->standardButton(button));
}

void CMsgBox::slotUpdateTimer()
{
    if (m_end.isForever())
        return;
    const qint64 left = m_end.remainingTime();
    // Nearest whole second, an exact half going up: 3500 ms shows 4, 400 ms shows 0.
    const qint64 seconds = (left + 500) / 1000;
    ui->label_Sec->setText(QStringLiteral("(%1)").arg(seconds));
    if (left <= 0) {
        m_timer->stop();
        close();
    }
}

void CMsgBox::retranslateButtons()
{
    if (QPushButton *b = ui->buttonBox->button(QDialogButtonBox::Yes))
        b->setText(tr("Yes"));
    if (QPushButton *b = ui->buttonBox->button(QDialogButtonBox::No))
        b->setText(tr("No"));
    if (QPushButton *b = ui->buttonBox->button(QDialogButtonBox::Ok))
        b->setText(tr("Ok"));
    if (QPushButton *b = ui->buttonBox->button(QDialogButtonBox::Cancel))
        b->setText(tr("Cancel"));
}

void CMsgBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The button box hears of the change after the box and then resets its
        // standard texts, so the box's own texts are set once that is done.
        QMetaObject::invokeMethod(this, &CMsgBox::retranslateButtons, Qt::QueuedConnection);
        return;
    }
    QWidget::changeEvent(event);
}
