/*
 * Adds the platform's style classes and then its control classes to the class list through
 * classes::add, once per process. Each StaticClass() call hands over a description that lives as
 * long as the program, so the pointers stay good after the loop. Bases such as TCustomButton and
 * TCheckableControl are not listed; their descriptions are built when a derived class names them
 * as its parent.
 */
#include "plat/controls/Registration.h"

#include "plat/controls/TCheckBox.h"
#include "plat/controls/TComboBox.h"
#include "plat/controls/TCustomButton.h"
#include "plat/controls/TEdit.h"
#include "plat/controls/TExpanderButton.h"
#include "plat/controls/TGestureManager.h"
#include "plat/controls/TGroupBox.h"
#include "plat/controls/THeader.h"
#include "plat/controls/TLabel.h"
#include "plat/controls/TListBox.h"
#include "plat/controls/TMenuItem.h"
#include "plat/controls/TPanel.h"
#include "plat/controls/TPathLabel.h"
#include "plat/controls/TPopupBox.h"
#include "plat/controls/TProgressBar.h"
#include "plat/controls/TRadioButton.h"
#include "plat/controls/TScrollBar.h"
#include "plat/controls/TSizeGrip.h"
#include "plat/controls/TStatusBar.h"
#include "plat/controls/TThumb.h"
#include "plat/controls/TTrack.h"
#include "plat/controls/TTrackBar.h"
#include "plat/core/ClassInfo.h"
#include "plat/styles/RegisterStyleClasses.h"

namespace plat {

void registerControlClasses() {
    // Once, and to the end before any caller goes on: books may be read on several threads,
    // each asking for the classes first.
    static const bool done = [] {
        // Inside the same initializer, so the style classes too are added once, before the first
        // control class.
        registerStyleClasses();
        for (const ClassInfo* info : {
             &TPanel::StaticClass(), &TLabel::StaticClass(), &TButton::StaticClass(), &TSpeedButton::StaticClass(),
             &TCheckBox::StaticClass(), &TRadioButton::StaticClass(), &TGroupBox::StaticClass(),
             &TEdit::StaticClass(), &TTrackBar::StaticClass(), &TProgressBar::StaticClass(),
             &TStatusBar::StaticClass(), &TSizeGrip::StaticClass(), &TListBox::StaticClass(), &TListBoxItem::StaticClass(),
             &TComboBox::StaticClass(), &TMainMenu::StaticClass(), &TMenuItem::StaticClass(),
             &TGestureManager::StaticClass(),
             // Controls that live in looks.
             &TScrollBar::StaticClass(), &TSmallScrollBar::StaticClass(), &TTrack::StaticClass(),
             &TThumb::StaticClass(), &TExpanderButton::StaticClass(), &TPopupBox::StaticClass(),
             &TPathLabel::StaticClass(), &THeader::StaticClass(),
         })
            classes::add(*info);
        // The value only gives the static something to hold. Had the lambda thrown, the static
        // would count as not initialized and the next call would run it again from the top.
        return true;
    }();
    (void)done;
}

}  // namespace plat
