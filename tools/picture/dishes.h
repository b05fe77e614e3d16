#pragma once

#include "canvas.h"

// One painter per picture kind. Each paints the whole picture: the surface, the tableware, the
// food in the canvas's main and second colour, and the garnish.
namespace databuilder::picture {

void paintSoup(Canvas &c);
void paintStew(Canvas &c);
void paintSalad(Canvas &c);
void paintRoast(Canvas &c);
void paintGrill(Canvas &c);
void paintFish(Canvas &c);
void paintPasta(Canvas &c);
void paintRice(Canvas &c);
void paintOmelette(Canvas &c);
void paintPancakes(Canvas &c);
void paintCake(Canvas &c);
void paintPie(Canvas &c);
void paintCookies(Canvas &c);
void paintPudding(Canvas &c);
void paintBread(Canvas &c);
void paintDrink(Canvas &c);
void paintCocktail(Canvas &c);
void paintSandwich(Canvas &c);
void paintVegetables(Canvas &c);
void paintDumplings(Canvas &c);
void paintDip(Canvas &c);
void paintCasserole(Canvas &c);
void paintMeatballs(Canvas &c);
void paintPizza(Canvas &c);
void paintIcecream(Canvas &c);
void paintJar(Canvas &c);
void paintBeans(Canvas &c);
void paintSpiceLeaves(Canvas &c);
void paintSpiceSeeds(Canvas &c);
void paintSpicePowder(Canvas &c);
void paintSpicePods(Canvas &c);
void paintSpiceRoot(Canvas &c);
void paintSpiceFlower(Canvas &c);
void paintSpiceBark(Canvas &c);
void paintSpiceBerries(Canvas &c);
void paintRawFish(Canvas &c);

} // namespace databuilder::picture
