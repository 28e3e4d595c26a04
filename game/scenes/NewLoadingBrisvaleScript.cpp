/*
 * Plays the splash logo as a chain in which Step's index selects the piece to animate. start()
 * enters at 0 and the chain ends at 5, where the caption needs no tween.
 */
#include "game/scenes/NewLoadingBrisvaleScript.h"

#include "engine/core/Ops.h"
#include "engine/core/Tween.h"

using eng::Ease;
using eng::Tweens;

void NewLoadingBrisvaleScript::start() { Step(0); }

// Each tween starts when the one before it completes; a missing piece is skipped so the
// rest of the logo still plays.
void NewLoadingBrisvaleScript::Step(int index) {
    auto next = [this, index] { Step(index + 1); };
    switch (index) {
        case 0:
            if (BlueBackGround) {
                Tweens::moveLocal(BlueBackGround, {0, 0, 0}, 1.0f).ease(Ease::OutBack).onComplete(next);
                // Returning leaves the next step to the tween's completion, while a break reaches
                // the call at the bottom and goes on at once. Doing both would run the rest of the
                // chain twice.
                return;
            }
            break;
        case 1:
            if (Girl) {
                Tweens::scale(Girl, 1.0f, 0.4f).ease(Ease::OutBack).onComplete(next);
                return;
            }
            break;
        case 2:
        case 3:
        case 4: {
            eng::Object* letter = index == 2 ? FirstLetter : index == 3 ? SecondLetter : ThirdLetter;
            if (letter) {
                Tweens::scale(letter, 1.0f, 0.3f).ease(Ease::OutBack).onComplete(next);
                return;
            }
            break;
        }
        case 5:
            if (LogoCaption) LogoCaption->setActive(true);
            return;
        default: return;
    }
    Step(index + 1);
}

FS_OPS(NewLoadingBrisvaleScript, )
