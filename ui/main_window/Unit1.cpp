/*
 * Runs a showcase window whose controls report what the user does in one label, and whose panel
 * and style can be changed while it runs. A static initialiser registers the embedded resources,
 * so they are in place when the constructor loads the window definition. The class table pairs
 * names with the members and handlers here. From then on control arrives through events: the
 * handlers write to Label1, turn or scale Panel1, swap the form's style book or show a message.
 * The state between events lives in the controls, not in the handlers.
 */
#include "Unit1.h"

#include "embedded_main_window.h"
#include "plat/core/Resources.h"
#include "plat/runtime/FloatToStr.h"
#include "plat/runtime/ShowMessage.h"

namespace showcase {

// Starts null, so it must be assigned before anything reaches the window through it.
TForm1* Form1 = nullptr;

namespace {
// The window definition and the style texts travel inside the executable.
const bool resourcesRegistered = (plat::resources::addProvider(&embedded_main_window), true);

// In degrees, so 36 clicks make a full turn.
constexpr float kRotationStep = 10;
// Added to the scale, not multiplied: two steps up from 1 give about 1.2, not 1.21.
constexpr double kZoomStep = 0.1;

// One zoom step: the sum formed in double precision, rounded once to the 32-bit field; X before Y.
void zoom(TControl& panel, double step) {
    // Doing the sum in float would round the step of 0.1 as well as the result. Both axes get the
    // same step, so a panel with equal scales keeps its proportions.
    panel.Scale()->SetX(static_cast<float>(static_cast<double>(panel.Scale()->X()) + step));
    panel.Scale()->SetY(static_cast<float>(static_cast<double>(panel.Scale()->Y()) + step));
}
}  // namespace

// Built once, on the first call, with the table of TForm as its parent. The strings are the names
// a window definition uses, so renaming a control or handler means changing the member, its string
// here and the definition together.
const ClassInfo& TForm1::StaticClass() {
    static const ClassInfo info = ClassBuilder<TForm1>("TForm1", &TForm::StaticClass())
        .field<&TForm1::ComboBox1>("ComboBox1")
        .field<&TForm1::ListBoxItem1>("ListBoxItem1")
        .field<&TForm1::ListBoxItem2>("ListBoxItem2")
        .field<&TForm1::ListBoxItem3>("ListBoxItem3")
        .field<&TForm1::Label1>("Label1")
        .field<&TForm1::Button1>("Button1")
        .field<&TForm1::StatusBar1>("StatusBar1")
        .field<&TForm1::GroupBox1>("GroupBox1")
        .field<&TForm1::RadioButton1>("RadioButton1")
        .field<&TForm1::RadioButton2>("RadioButton2")
        .field<&TForm1::RadioButton3>("RadioButton3")
        .field<&TForm1::CheckBox1>("CheckBox1")
        .field<&TForm1::CheckBox2>("CheckBox2")
        .field<&TForm1::Panel1>("Panel1")
        .field<&TForm1::Edit1>("Edit1")
        .field<&TForm1::TrackBar1>("TrackBar1")
        .field<&TForm1::ProgressBar1>("ProgressBar1")
        .field<&TForm1::MainMenu1>("MainMenu1")
        .field<&TForm1::MenuItem1>("MenuItem1")
        .field<&TForm1::MenuItem2>("MenuItem2")
        .field<&TForm1::MenuItem3>("MenuItem3")
        .field<&TForm1::MenuItem4>("MenuItem4")
        .field<&TForm1::MenuItem5>("MenuItem5")
        .field<&TForm1::MenuItem6>("MenuItem6")
        .field<&TForm1::MenuItem7>("MenuItem7")
        .field<&TForm1::MenuItem8>("MenuItem8")
        .field<&TForm1::MenuItem9>("MenuItem9")
        .field<&TForm1::ListBox1>("ListBox1")
        .field<&TForm1::ListBoxItem4>("ListBoxItem4")
        .field<&TForm1::ListBoxItem5>("ListBoxItem5")
        .field<&TForm1::ListBoxItem6>("ListBoxItem6")
        .field<&TForm1::Panel2>("Panel2")
        .field<&TForm1::SpeedButton1>("SpeedButton1")
        .field<&TForm1::SpeedButton2>("SpeedButton2")
        .field<&TForm1::StyleBook1>("StyleBook1")
        .field<&TForm1::StyleBook2>("StyleBook2")
        .field<&TForm1::StyleBook3>("StyleBook3")
        .field<&TForm1::StyleBook4>("StyleBook4")
        .field<&TForm1::StyleBook5>("StyleBook5")
        .field<&TForm1::StyleBook6>("StyleBook6")
        .field<&TForm1::GroupBox2>("GroupBox2")
        .field<&TForm1::RadioButton4>("RadioButton4")
        .field<&TForm1::RadioButton5>("RadioButton5")
        .field<&TForm1::RadioButton6>("RadioButton6")
        .field<&TForm1::RadioButton7>("RadioButton7")
        .field<&TForm1::RadioButton8>("RadioButton8")
        .field<&TForm1::RadioButton9>("RadioButton9")
        .field<&TForm1::RadioButton10>("RadioButton10")
        .field<&TForm1::GestureManager1>("GestureManager1")
        .field<&TForm1::Button2>("Button2")
        .field<&TForm1::Button3>("Button3")
        .field<&TForm1::Button4>("Button4")
        .field<&TForm1::Button5>("Button5")
        .method<TNotifyEvent, &TForm1::ComboBox1Change>("ComboBox1Change")
        .method<TNotifyEvent, &TForm1::Button1Click>("Button1Click")
        .method<TNotifyEvent, &TForm1::RadioButtonChange>("RadioButtonChange")
        .method<TMouseWheelEvent, &TForm1::Panel1MouseWheel>("Panel1MouseWheel")
        .method<TNotifyEvent, &TForm1::CheckBox1Change>("CheckBox1Change")
        .method<TNotifyEvent, &TForm1::CheckBox2Change>("CheckBox2Change")
        .method<TNotifyEvent, &TForm1::Edit1Change>("Edit1Change")
        .method<TNotifyEvent, &TForm1::TrackBar1Change>("TrackBar1Change")
        .method<TNotifyEvent, &TForm1::MenuItemClick>("MenuItemClick")
        .method<TNotifyEvent, &TForm1::ListBox1Change>("ListBox1Change")
        .method<TNotifyEvent, &TForm1::SpeedButtonClick>("SpeedButtonClick")
        .method<TNotifyEvent, &TForm1::RadioButtonStyleChange>("RadioButtonStyleChange")
        .method<TGestureEvent, &TForm1::FormGesture>("FormGesture")
        .method<TNotifyEvent, &TForm1::Button2Click>("Button2Click")
        .method<TNotifyEvent, &TForm1::Button3Click>("Button3Click")
        .method<TNotifyEvent, &TForm1::Button4Click>("Button4Click")
        .method<TNotifyEvent, &TForm1::Button5Click>("Button5Click")
        .build();
    return info;
}

// The handlers use the control members without null checks, so the definition has to be loaded
// before any of them runs.
TForm1::TForm1(TComponent* owner) : TForm(owner) { LoadDefinition("TFORM1"); }

void TForm1::ComboBox1Change(TObject*) {
    // With no item at the current index the label keeps its old text.
    if (TListBoxItem* item = ComboBox1->ListItems(ComboBox1->ItemIndex())) Label1->SetText(item->Text());
}

void TForm1::Button1Click(TObject*) { Label1->SetText("Hello World!"); }

void TForm1::RadioButtonChange(TObject* Sender) {
    auto* button = dynamic_cast<TRadioButton*>(Sender);
    // A button also reports a change when it is cleared. Leaving early then means that only the
    // newly checked one writes to the label.
    if (!button || !button->IsChecked()) return;
    Label1->SetText(button->Text() + " is checked");
}

void TForm1::Panel1MouseWheel(TObject*, TShiftState, int WheelDelta, bool&) {
    // Just the sign of the delta counts: 120 and 240 both add 0.1. The last parameter, a flag
    // passed by reference, is left as it came.
    zoom(*Panel1, WheelDelta > 0 ? kZoomStep : -kZoomStep);
}

void TForm1::CheckBox1Change(TObject*) {
    Label1->SetText(CheckBox1->IsChecked() ? "CheckBox1 is checked" : "CheckBox1 is unchecked");
}

void TForm1::CheckBox2Change(TObject*) {
    Label1->SetText(CheckBox2->IsChecked() ? "CheckBox2 is checked" : "CheckBox2 is unchecked");
}

void TForm1::Edit1Change(TObject*) { Label1->SetText(Edit1->Text()); }

void TForm1::TrackBar1Change(TObject*) {
    const float value = TrackBar1->Value();
    ProgressBar1->SetValue(value);
    // Reads the value back from the progress bar, so the label shows what the bar holds, even if
    // the bar limits what it is given.
    Label1->SetText("Value = " + FloatToStr(static_cast<double>(ProgressBar1->Value())));
}

void TForm1::MenuItemClick(TObject* Sender) {
    // The menu item is known only through Sender, so one handler can serve many items; a sender of
    // another class is ignored.
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) Label1->SetText(item->Text());
}

void TForm1::ListBox1Change(TObject*) {
    if (TListBoxItem* item = ListBox1->ListItems(ListBox1->ItemIndex())) Label1->SetText(item->Text());
}

void TForm1::SpeedButtonClick(TObject* Sender) {
    auto* button = dynamic_cast<TSpeedButton*>(Sender);
    if (!button) return;
    Label1->SetText(button->Text());
    // Appends to the text just set, so a button captioned A that is down after the click gives "A
    // (Pressed)".
    if (button->IsPressed()) Label1->SetText(Label1->Text() + " (Pressed)");
}

void TForm1::RadioButtonStyleChange(TObject* Sender) {
    auto* button = dynamic_cast<TRadioButton*>(Sender);
    // Without this check the button being cleared would set its own book too, and the final look
    // would depend on which event came last.
    if (!button || !button->IsChecked()) return;
    // RadioButton10 takes the book away. The others run in step, RadioButton4 to RadioButton9 for
    // StyleBook1 to StyleBook6, and a checked button outside this list changes nothing.
    if (Sender == RadioButton10) SetStyleBook(nullptr);
    else if (Sender == RadioButton4) SetStyleBook(StyleBook1);
    else if (Sender == RadioButton5) SetStyleBook(StyleBook2);
    else if (Sender == RadioButton6) SetStyleBook(StyleBook3);
    else if (Sender == RadioButton7) SetStyleBook(StyleBook4);
    else if (Sender == RadioButton8) SetStyleBook(StyleBook5);
    else if (Sender == RadioButton9) SetStyleBook(StyleBook6);
}

// The gesture's details are not looked at, so every gesture that arrives here gives the same
// message.
void TForm1::FormGesture(TObject*, const TGestureEventInfo&, bool&) { ShowMessage("Hello"); }

// Works from the current angle, so clicks add up, and one click on Button3 undoes one click here.
void TForm1::Button2Click(TObject*) { Panel1->SetRotationAngle(Panel1->RotationAngle() - kRotationStep); }

void TForm1::Button3Click(TObject*) { Panel1->SetRotationAngle(Panel1->RotationAngle() + kRotationStep); }

// Takes the same step as the mouse wheel, so buttons and wheel can be mixed freely.
void TForm1::Button4Click(TObject*) { zoom(*Panel1, kZoomStep); }

void TForm1::Button5Click(TObject*) { zoom(*Panel1, -kZoomStep); }

}  // namespace showcase
