#pragma once

#include <QIcon>
#include <QWidget>

// A picture at a fixed size, centred in the widget, drawn when the widget is
// first painted rather than when it is built.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    PictureView(const QIcon& picture, const QSize& size, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_picture;
    QSize m_size;
};
