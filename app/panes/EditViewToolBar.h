#pragma once
// The 編輯 pane's toolbar (resource 106, without buttons: locked, no gripper,
// its commands the pane's) and the class of a menu button on it, drawn with
// the pane's toolbar images.
#include <QToolBar>
#include <QToolButton>

class CGridImageList;

class TEditToolBar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int kResourceId = 106;
    explicit TEditToolBar(QWidget* parent = nullptr);
};

class TEditViewMenuButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kSchema = 1;
    TEditViewMenuButton(const CGridImageList& images, QWidget* parent = nullptr);
    // Shows image index of the pane's images.
    void SetImage(int index);
    int Image() const { return image_; }

private:
    const CGridImageList& images_;
    int image_ = -1;
};

// The pane's toolbar images (the high-colour set): one 16-pixel image per
// sort command, in command order.
void LoadEditPaneImages(CGridImageList& images);
