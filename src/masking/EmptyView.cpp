/*
 * Loads the generated form into the widget and frees it.
 */
#include "masking/EmptyView.h"

#include "ui_EmptyView.h"

EmptyView::EmptyView(QWidget *parent) : QWidget(parent), ui(new Ui::EmptyView) { ui->setupUi(this); }

EmptyView::~EmptyView() { delete ui; }
