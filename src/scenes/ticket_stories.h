// The four ticket stories: the scene in which new character k (1..4) meets
// the heroine, played by the progress check before her ticket notice.
#pragma once

#include "ui/text_rooms.h"

constexpr int TICKET_STORY_COUNT = 4;

// The rank at which ticket story k (1..4) comes.
int ticketStoryRank(int k);
// Plays ticket story k (1..4) in the story scene form.
void playTicketStory(int k);
// The lines of the four ticket stories.
void listTicketStoryTexts(TextList& list);
