// What an effect draws is written into the record of its part's painting: a value of the
// effect that changes the pixels changes the record, so a kept picture of the part never
// stands in for the part with another effect.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StyleTexts.h"
#include "TestWindow.h"
#include "plat/graphics/Canvas.h"
#include "plat/graphics/PaintRecord.h"
#include "plat/styles/TEffect.h"

namespace {

using namespace plat;
using styletest::bookFrom;
using styletest::styleText;

// Draws a look apart from the window, so two states of it can be compared both as pixels and as
// record bytes.
class EffectRecord : public styletest::TestWindow {
protected:
    // The look's pixels, drawn alone, and its record.
    struct Drawn {
        std::vector<std::uint32_t> pixels;
        std::vector<std::byte> record;
    };
    // Paints the look twice over the same area: first plainly, to read its pixels, then while
    // recording, to take its bytes. The look must not change between the two passes, or the
    // results would not belong together.
    Drawn draw(TControl& look) {
        gfx::Canvas canvas(120, 90);
        const gfx::RectF all{0, 0, 120, 90};
        look.PaintTo(canvas, all);
        Drawn out;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x) out.pixels.push_back(canvas.pixel(x, y));
        gfx::PaintRecord record;
        canvas.startRecording(record);
        look.PaintTo(canvas, all);
        canvas.stopRecording();
        EXPECT_TRUE(record.keepable());
        out.record.assign(record.bytes().begin(), record.bytes().end());
        return out;
    }
};

// Changes a published value of the effect (its own and those every effect has) to another.
bool change(TObject& effect, const PropertyInfo& p) {
    switch (p.kind) {
        case PropertyKind::Float: {
            const auto& a = p.as<Accessor<double>>();
            // The + 1 moves 0 as well: 0 becomes 1 and 3 becomes 5.5. Only -2 would come out as
            // itself.
            return a.set(effect, a.get(effect) * 1.5 + 1);
        }
        case PropertyKind::Color: {
            const auto& a = p.as<Accessor<std::uint32_t>>();
            // Alpha stays and the other channels change: 0xFF000000 becomes 0xFFFF40FF.
            return a.set(effect, a.get(effect) ^ 0x00FF40FFu);
        }
        case PropertyKind::Bool: {
            const auto& a = p.as<Accessor<bool>>();
            return a.set(effect, !a.get(effect));
        }
        default: return false;
    }
}

TEST_F(EffectRecord, EveryValueThatChangesWhatTheEffectDrawsChangesTheRecord) {
    for (const char* kind : {"TGlowEffect", "TInnerGlowEffect", "TShadowEffect"}) {
        const ClassInfo* info = classes::find(kind);
        ASSERT_NE(info, nullptr);
        std::vector<const PropertyInfo*> values;
        // Climbs from the effect's class through its parents and stops before TControl, so the
        // values TControl itself publishes are not tried.
        for (const ClassInfo* c = info; c && c != &TControl::StaticClass(); c = c->parent)
            for (const PropertyInfo& p : c->properties) values.push_back(&p);
        int drawnOtherwise = 0;
        std::vector<std::unique_ptr<TStyleBook>> books;
        for (const PropertyInfo* p : values) {
            SCOPED_TRACE(std::string(kind) + "." + std::string(p->name));
            // A book read anew for each value gives an unchanged effect, so one change cannot
            // carry over into the next comparison.
            auto book = bookFrom(styleText(std::string(R"(  object TLayout
    StyleName = 'boxstyle'
    object TRectangle
      StyleName = 'face'
      Align = alContents
      XRadius = 6
      YRadius = 6
      Fill.Color = xFF204080
      Stroke.Kind = bkNone
      object )") + kind + R"(
        Distance = 3
      end
    end
  end
)"));
            ASSERT_FALSE(book->LastError()) << book->LastError()->describe();
            form->SetStyleBook(book.get());
            books.push_back(std::move(book));
            auto* box = add<TStyledControl>(30, 30, 50, 30);
            box->SetStyleLookup("boxstyle");
            show();
            TControl& look = *box->ResourceLink();
            TEffect* effect = nullptr;
            // The effect lies two levels down: the look holds the face, and the face holds the
            // effect.
            for (TControl* part : look.Controls())
                for (TControl* c : part->Controls())
                    if (auto* e = dynamic_cast<TEffect*>(c)) effect = e;
            ASSERT_NE(effect, nullptr);
            const Drawn before = draw(look);
            if (!change(*effect, *p)) continue;
            const Drawn after = draw(look);
            // With equal pixels the record may differ or not; nothing is asked of it.
            if (after.pixels == before.pixels) continue;
            ++drawnOtherwise;
            EXPECT_NE(after.record, before.record) << "drawn otherwise, recorded alike";
        }
        // The form lets go of the last book before the vector frees them all.
        form->SetStyleBook(nullptr);
        // Values can be passed over above, so this count keeps the test from passing without
        // having compared any records.
        EXPECT_GE(drawnOtherwise, 2) << kind << ": values that change what it draws";
    }
}

}  // namespace

