/*
 * Declares a form class that keeps pointers to its controls, menu items, style books and gesture
 * manager beside the event handlers that work with them, plus a global pointer to the form. Every
 * component pointer starts out null, so a handler may use one only after it has been filled in.
 * Handlers receive just the sender and the event's own data, so anything else they need comes
 * through the form's fields or other shared state.
 */
#pragma once
// The showcase window: its components, reached only through these fields, and the
// handlers its stored definition binds to their events.

#include "plat/controls/TCheckBox.h"
#include "plat/controls/TComboBox.h"
#include "plat/controls/TCustomButton.h"
#include "plat/controls/TEdit.h"
#include "plat/controls/TGestureManager.h"
#include "plat/controls/TGroupBox.h"
#include "plat/controls/TLabel.h"
#include "plat/controls/TListBox.h"
#include "plat/controls/TMenuItem.h"
#include "plat/controls/TPanel.h"
#include "plat/controls/TProgressBar.h"
#include "plat/controls/TRadioButton.h"
#include "plat/controls/TStatusBar.h"
#include "plat/controls/TTrackBar.h"
#include "plat/styles/TStyleBook.h"
#include "plat/window/TForm.h"

namespace showcase {

using namespace plat;

// The component fields are plain pointers: destroying them deletes nothing, and a field does not
// turn null by itself when its component is freed.
class TForm1 : public TForm {
    PLAT_CLASS(TForm1)
public:
    // The null initialisers below run after the TForm constructor returns and before this
    // constructor's body. A component stored in a field during base construction would be
    // overwritten with null, so fields must be filled from the body onwards.
    explicit TForm1(TComponent* owner);

    // Published component fields, in declaration order.
    TComboBox* ComboBox1 = nullptr;
    TListBoxItem* ListBoxItem1 = nullptr;
    TListBoxItem* ListBoxItem2 = nullptr;
    TListBoxItem* ListBoxItem3 = nullptr;
    TLabel* Label1 = nullptr;
    TButton* Button1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TPanel* Panel1 = nullptr;
    TEdit* Edit1 = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* MenuItem1 = nullptr;
    TMenuItem* MenuItem2 = nullptr;
    TMenuItem* MenuItem3 = nullptr;
    TMenuItem* MenuItem4 = nullptr;
    TMenuItem* MenuItem5 = nullptr;
    TMenuItem* MenuItem6 = nullptr;
    TMenuItem* MenuItem7 = nullptr;
    TMenuItem* MenuItem8 = nullptr;
    TMenuItem* MenuItem9 = nullptr;
    TListBox* ListBox1 = nullptr;
    // Items 4 to 6 have the same type as items 1 to 3 and continue their numbering, so neither
    // type nor name shows which list an item belongs to.
    TListBoxItem* ListBoxItem4 = nullptr;
    TListBoxItem* ListBoxItem5 = nullptr;
    TListBoxItem* ListBoxItem6 = nullptr;
    TPanel* Panel2 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TStyleBook* StyleBook1 = nullptr;
    TStyleBook* StyleBook2 = nullptr;
    TStyleBook* StyleBook3 = nullptr;
    TStyleBook* StyleBook4 = nullptr;
    TStyleBook* StyleBook5 = nullptr;
    TStyleBook* StyleBook6 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TRadioButton* RadioButton4 = nullptr;
    TRadioButton* RadioButton5 = nullptr;
    TRadioButton* RadioButton6 = nullptr;
    TRadioButton* RadioButton7 = nullptr;
    TRadioButton* RadioButton8 = nullptr;
    TRadioButton* RadioButton9 = nullptr;
    TRadioButton* RadioButton10 = nullptr;
    TGestureManager* GestureManager1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;
    TButton* Button5 = nullptr;

    // Published handlers, in declaration order.
    void ComboBox1Change(TObject* Sender);
    // Sender arrives as a TObject pointer, so it must be cast before members specific to a control
    // can be used.
    void Button1Click(TObject* Sender);
    void RadioButtonChange(TObject* Sender);
    // Handled is a reference, so a value written here reaches the caller. WheelDelta is signed and
    // can carry direction as well as distance.
    void Panel1MouseWheel(TObject* Sender, TShiftState Shift, int WheelDelta, bool& Handled);
    void CheckBox1Change(TObject* Sender);
    void CheckBox2Change(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void TrackBar1Change(TObject* Sender);
    void MenuItemClick(TObject* Sender);
    void ListBox1Change(TObject* Sender);
    void SpeedButtonClick(TObject* Sender);
    // Has the same signature as RadioButtonChange, so the type system cannot catch a radio button
    // bound to the wrong one of the two.
    void RadioButtonStyleChange(TObject* Sender);
    // EventInfo is read-only here; Handled is the only argument passed back by reference.
    void FormGesture(TObject* Sender, const TGestureEventInfo& EventInfo, bool& Handled);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
};

// Only a declaration: exactly one source file must define the pointer, and holding it does not
// keep the form alive.
extern TForm1* Form1;

}  // namespace showcase
