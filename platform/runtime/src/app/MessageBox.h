#pragma once
// The message box: its own small window, transient for the main window and centred on it,
// with an empty title, the text, no icon and one OK button, in one fixed system look.
// Enter, Space, Esc or a click on OK closes it.

#include <memory>
#include <string>

#include "plat/graphics/Canvas.h"
#include "plat/host/Host.h"

namespace plat {

class MessageBox {
public:
    MessageBox(host::Host& host, host::WindowId owner, std::string text);
    ~MessageBox();

    host::WindowId window() const { return window_; }
    bool closed() const { return closed_; }
    // An event for the box's window.
    void handle(const host::Event& e);
    void paint();

private:
    gfx::RectF buttonRect() const;
    gfx::RectF textRect() const;
    // Its model for assistive technology: a modal dialog holding the text and OK.
    void publishAccess();
    void answerAccess(const host::AccessRequest& request);

    host::Host& host_;
    std::string text_;
    host::WindowId window_ = host::kNoWindow;
    int width_ = 0, height_ = 0;
    std::unique_ptr<gfx::Canvas> canvas_;
    bool closed_ = false;
    bool pressed_ = false, hot_ = false;
    bool needsPaint_ = true;
    bool accessSent_ = false;
};

}  // namespace plat
