#pragma once

// The things that furnish the kitchen picture, each painted around a given place (logical
// coordinates of the picture).

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace artwork::detail {

void paintCopperPan(QPainter &p, const QPointF &centre, qreal radius);
void paintJar(QPainter &p, const QRectF &body, const QColor &contents, const QColor &cloth);
void paintBowls(QPainter &p, const QPointF &bottomCentre, qreal width);
void paintJug(QPainter &p, const QRectF &body);
void paintStockPot(QPainter &p, const QRectF &body);
void paintSteam(QPainter &p, const QPointF &from, qreal height);
void paintBreadBoard(QPainter &p, const QRectF &board);
void paintTomato(QPainter &p, const QPointF &centre, qreal radius);
void paintSpoonJar(QPainter &p, const QRectF &body);
void paintHerbPot(QPainter &p, const QPointF &bottomCentre, qreal size);

} // namespace artwork::detail
