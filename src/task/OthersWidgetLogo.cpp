/*
 * Passes the open, write and clear clicks on to the OthersLogo given to setLogo, and relays its
 * selection signal as the widget's own; while no logo object is set, a click is only traced.
 */
#include "task/OthersLogo.h"
#include "task/task_placeholders.h"

void OthersWidget::setLogo(OthersLogo *logo)
{
    mLogo = logo;
    connect(logo, &OthersLogo::sigCustomLogo_selected, this, &OthersWidget::sigCustomLogo_selected);
}

void OthersWidget::slotMainOpenLogo_clicked()
{
    trace("slotMainOpenLogo_clicked");
    if (mLogo)
        mLogo->openLogo();
}

void OthersWidget::slotMainWriteLogo_clicked()
{
    trace("slotMainWriteLogo_clicked");
    if (mLogo)
        mLogo->writeLogo();
}

void OthersWidget::slotMainClearLogo_clicked()
{
    trace("slotMainClearLogo_clicked");
    if (mLogo)
        mLogo->clearLogo();
}
