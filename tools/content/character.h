// The five idols drawn from the body model: hair style and colour tell the
// characters apart, dress colour, pattern and ornaments tell the outfits
// apart (more ornament with rarity). Poses move the arms only, so the body
// stays where the placement masks expect it.
#pragma once

#include "content/body.h"
#include "content/canvas.h"

namespace content {

enum class Pose { Stand, Wave, BothUp, Point, Hips, Stick, Bow, Mic, Catch, Cheer };
enum class Expr { Smile, Open, Blink, Wink, Neutral, Joy };

struct Look {
  int character = 0;
  int outfit = 0;  // 0..9; 10 the shining version; -1 everyday clothes
  Pose pose = Pose::Stand;
  Expr expr = Expr::Smile;
  bool legs = true;    // draw legs and shoes below the hem
  bool shadow = true;  // soft floor shadow under the feet
};

void drawCharacter(Canvas& c, const View& v, const Look& look);
// An outfit on a dress form (a neck, puffed sleeves, a stand on three feet),
// in the same stage coordinates: the outfit itself, worn by nobody, for the
// cards every character chooses from. character colours only outfit 0.
void drawDressForm(Canvas& c, const View& v, int character, int outfit);
// Only the head (hair, face, expression): used for bust icons and portraits.
void drawHead(Canvas& c, const View& v, int character, Expr expr);

// A generic person for the staff faces: hair colour and style index vary.
void drawPerson(Canvas& c, const View& v, Col hair, Col clothes, int style, Expr expr);

}  // namespace content
