// The pool of bot names: 100 pairs of a common English given name followed by a
// surname (given names at even positions). "Taylor" and "Morgan" are both kinds, so
// the 200 entries hold 198 distinct words.
#include "game/characters/Names.h"

namespace A {

// Hands out one shared, ready-made list of names. The list is built on the first call and lives
// until the program ends, so it is not rebuilt when a level or scene is loaded again. Every caller
// gets a reference to the same vector, and a change made through it is seen by all later calls.
// Code that needs to shuffle the names or take some out for its own use should work on a copy.
std::vector<std::string>& Names() {
  // Initialisation of a local static runs once, even if several threads make the first call
  // together; later changes to the vector get no such protection. A uniform pick by index gives
  // most names a chance of 1 in 200, but "Taylor" and "Morgan" 2 in 200, so different indices do
  // not guarantee different names.
  static std::vector<std::string> names = {
      "James",       "Smith",     "Mary",      "Johnson",   "John",    "Williams",   "Patricia",  "Brown",
      "Robert",      "Jones",     "Jennifer",  "Garcia",    "Michael", "Miller",     "Linda",     "Davis",
      "William",     "Rodriguez", "Elizabeth", "Martinez",  "David",   "Hernandez",  "Barbara",   "Lopez",
      "Richard",     "Gonzalez",  "Susan",     "Wilson",    "Joseph",  "Anderson",   "Jessica",   "Barnes",
      "Thomas",      "Moore",     "Sarah",     "Jackson",   "Charles", "Martin",     "Karen",     "Lee",
      "Christopher", "Perez",     "Nancy",     "Thompson",  "Daniel",  "White",      "Lisa",      "Harris",
      "Matthew",     "Sanchez",   "Betty",     "Clark",     "Anthony", "Ramirez",    "Margaret",  "Lewis",
      "Mark",        "Robinson",  "Sandra",    "Walker",    "Donald",  "Young",      "Ashley",    "Allen",
      "Steven",      "King",      "Kimberly",  "Wright",    "Paul",    "Fisher",     "Emily",     "Torres",
      "Andrew",      "Nguyen",    "Donna",     "Hill",      "Joshua",  "Flores",     "Michelle",  "Green",
      "Kenneth",     "Adams",     "Dorothy",   "Nelson",    "Kevin",   "Baker",      "Carol",     "Hall",
      "Brian",       "Rivera",    "Amanda",    "Campbell",  "George",  "Mitchell",   "Melissa",   "Carter",
      "Edward",      "Roberts",   "Deborah",   "Gomez",     "Ronald",  "Phillips",   "Stephanie", "Evans",
      "Timothy",     "Turner",    "Rebecca",   "Diaz",      "Jason",   "Parker",     "Sharon",    "Cruz",
      "Jeffrey",     "Edwards",   "Laura",     "Collins",   "Ryan",    "Reyes",      "Cynthia",   "Stewart",
      "Jacob",       "Morris",    "Kathleen",  "Morales",   "Gary",    "Murphy",     "Amy",       "Cook",
      "Nicholas",    "Rogers",    "Shirley",   "Gutierrez", "Eric",    "Ortiz",      "Angela",    "Morgan",
      "Jonathan",    "Cooper",    "Helen",     "Peterson",  "Stephen", "Bailey",     "Anna",      "Reed",
      "Larry",       "Kelly",     "Brenda",    "Howard",    "Justin",  "Ramos",      "Pamela",    "Kim",
      "Scott",       "Cox",       "Nicole",    "Ward",      "Brandon", "Richardson", "Emma",      "Watson",
      "Benjamin",    "Brooks",    "Samantha",  "Chavez",    "Samuel",  "Wood",       "Katherine", "Henderson",
      "Gregory",     "Bennett",   "Christine", "Gray",      "Frank",   "Mendoza",    "Debra",     "Ruiz",
      "Alexander",   "Hughes",    "Rachel",    "Price",     "Raymond", "Alvarez",    "Catherine", "Castillo",
      "Patrick",     "Sanders",   "Carolyn",   "Patel",     "Jack",    "Myers",      "Janet",     "Long",
      "Dennis",      "Ross",      "Ruth",      "Foster",    "Taylor",  "Coleman",    "Morgan",    "Taylor",
  };
  // Adding to the vector may move its storage, which invalidates iterators and references to
  // entries that a caller still holds.
  return names;
}

}  // namespace A
