; Bank $04 $8000-$8FFF as the player's state machine runs it: the state dispatcher with
; its deferred-action and forced-state tails, the step dispatch of the states, the
; rising step of state $06, the wall-kick step 6 and facing inversion, the empty state,
; the effect service's long entry, the window and colour shadow save and restore and the
; player colour load and byte reset. Code that is not ours stays $DB (STP).

.p816
.smart -
.a8
.i8

.segment "CODE"
.org $8000

B01_SOUND       = $01802B       ; queue sound request A
B01_COLOUR_LIST = $01804A       ; colour list Y into the colour buffer from colour X

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

; ---- $8000: the player's main routine, once a frame ----
  at $8000
Player:
  php
  phd
  sep #$30
  pea $09D8
  pld
  at $8008
  jsl $04CAFB
  at $800C
  sta $65
  lda $2B
  ora $2C
  sta $5E
  lda $1F1D
  ora $30
  ora $88
  sta $8A
  at $801D
  jsr $B162
  at $8020
  jsr $B1A8
  at $8023
  jsr $B209
  at $8026
  jsr $B264
  at $8029
  jsr $B332
  at $802C
  rep #$20
  .a16
  lda $3A
  sta $A0
  lda $9C
  ora $9E
  and #$4000
  beq @inject
  at $803B
  trb $36
  trb $3A
  trb $A0
@inject:
  at $8041
  lda $9C
  tsb $36
  lda $9E
  tsb $3A
  at $8049
  sep #$20
  .a8
  jsr $AFBF
  at $804E
  jsr $B753
  at $8051
  jsr $B7C5
  at $8054
  ldx $01
  at $8056
  jsr ($80BF,x)
  at $8059
  jsr $B180
  at $805C
  lda $6E
  bne @adjusted
  at $8060
  lda $02
  cmp #$6E
  beq @adjusted
  at $8066
  cmp #$70
  beq @adjusted
  at $806A
  cmp #$72
  beq @adjusted
  at $806E
  jsr $B876
  at $8071
  jsr $B892
  at $8074
  jsr $B8AC
  at $8077
  jsr $B8DE
@adjusted:
  at $807A
  rep #$20
  .a16
  stz $9C
  stz $9E
  sep #$20
  .a8
  stz $2C
  lda $65
  sta $66
  at $8088
  jsr $B380
  at $808B
  bit $0CD3
  bvs @queue
  at $8090
  lda $31
  cmp $B3
  bne @queue
  at $8096
  lda $17
  and #$7F
  cmp $A4
  beq @cached
@queue:
  at $809E
  jsl $04BCA2
@cached:
  at $80A2
  lda $31
  sta $B3
  lda $17
  and #$7F
  sta $A4
  lda #$08
  trb $7E
  stz $19
  lda $11
  and #$0F
  ora $A2
  ora $69
  sta $11
  at $80BC
  pld
  plp
  at $80BE
  rtl
  at $80BF
  .word $80C3, Dispatch

; ---- $81D0: the player's state dispatcher ----
  pad_to $81D0
  at $81D0
Dispatch:
  lda $1F36
  beq @blink
  at $81D5
  bmi @blink
  at $81D7
  lda $02
  cmp #$1A
  beq @blink
  at $81DD
  lda $27
  beq @blink
  at $81E1
  jmp ForceStun
@blink:
  at $81E4
  lda $6B
  beq @count
  at $81E8
  lda $6B
  and #$01
  sta $0E
  lda $02
  cmp #$18
  beq @count
  at $81F4
  dec $6B
  bne @count
  at $81F8
  lda #$01
  sta $0E
  stz $30
@count:
  at $81FE
  lda $56
  beq @services
  at $8202
  dec $56
@services:
  at $8204
  jsr $AA46
  at $8207
  jsr $AB61
  at $820A
  jsr $A8C8
  at $820D
  jsr $A994
  at $8210
  jsr $B104
  at $8213
  lda $A3
  bpl @after
  at $8217
  jsr $A6D4
  at $821A
  beq @after
  at $821C
  lda $A3
  cmp #$EC
  bne @state
  at $8222
  jsr $A7D0
  at $8225
  bra @clear
@state:
  at $8227
  lda $A3
  and #$7F
  at $822B
  jsr $B900
  at $822E
  lda $A5
  bpl @clear
  at $8232
  and #$7F
  sta $A5
  lda $A6
  sta $03
@clear:
  at $823A
  stz $A3
@after:
  at $823C
  jsr $A9E0
  at $823F
  ldx $02
  jsr ($824B,x)
  at $8244
  lda #$29
  trb $AC
  jmp Deferred
  at $824B
StateTable:
  .word State00, State02, State04, State06, State08, State0A, $924B, State0E      ; $00-$0E
  .word KickRoot, SlideRoot, Dash, $9353, $9364, $9CFD, $9365, $936E            ; $10-$1E
  .word $8B30, $91E2, $9E9D, $9EDD, $9F1C, $9F51, $A009, $A01D                   ; $20-$2E
  .word $A01F, $A09D, $A09E, $A105, $A106, $A127, $A01E, $A020                   ; $30-$3E
  .word $A021, $A09A, $A09B, $936E, $93D9, $93FC, $9481, $989B                   ; $40-$4E
  .word $99F4, $9CFC, AirDash, $8B7A, EmptyState, $956B, $94EA, $9B2F              ; $50-$5E
  .word $986A, $9868, $9827, $A1BA, $8C05, $8BCA, $A7D0, $A255                   ; $60-$6E
  .word $A246, $A2B3, State74, SwitchRoot, DarkRoot, $9859                       ; $70-$7A

; ---- the state handlers of $82C7-$87FF: the step dispatch by +$03 ----
.macro steps addr, table
  .assert * = addr, error, "step dispatch"
  ldx $03
  jmp (table,x)
  .assert * = table, error, "step table"
.endmacro

  pad_to $82C7
State00:
  steps $82C7, $82CC
  .word Stand, Standing

; $82D0 and $82F8, standing (built from their effects).
  at $82D0
Stand:
  lda #$02
  sta $03
  lda #$01
  trb $7E
  tsb $C2
  lda #$10
  trb $A5
  jsr $B645
  jsr $AF67
  jsr $B905
  jsr $A63C
  clc
  lda $6F
  adc $73
  jmp $B8F4
  pad_to $82F8
  at $82F8
Standing:
  lda $5E
  and #$04
  bne @fire_test
  jmp $A75B
@fire_test:
  lda $59
  bne @fire
  bit $3B
  bvc @jump
@fire:
  clc
  lda #$00
  adc $73
  jsr $A407
@jump:
  bit $3B
  bpl @window
  jsl $04C988
  bcs @window
  jmp $A6FE
@window:
  lda $4F
  beq @direction
  dec $4F
@direction:
  jsr $A62A
  beq @down
  jsl $04C9E3
  bcs @down
  lda #$02
  jsr $B900
  lda $4F
  beq @down
  lda #$04
  jmp $B900
@down:
  lda $37
  and #$04
  beq @up
  stz $29
  ldx #$18
  lda $B6
  beq @box
  ldx #$1C
@box:
  stx $2A
  jsr $B5AD
  cmp #$13
  bne @up
  jmp ToState28
@up:
  lda $37
  and #$08
  beq @pose
  jsr $B723
  bne @pose
  lda #$2A
  sta $4E
  jmp ToState24
@pose:
  clc
  lda #$50
  adc $73
  jmp PoseTail
  pad_to $8379
State02:
  steps $8379, $837E
  .word WalkStart, WalkStartStep

; $8382 and $8398, the walk start (built from their effects).
  at $8382
WalkStart:
  lda #$02
  sta $03
  jsr $AF67
  lda #$05
  sta $4E
  jsr $A63C
  clc
  lda #$24
  adc $6F
  jsr $B8F4
  at $8398
WalkStartStep:
  lda $59
  bne @fire
  lda $3B
  and #$40
  beq @jump
@fire:
  lda #$24
  jsr $A407
@jump:
  lda $3B
  and #$80
  beq @wall
  jsl $04C988
  bcs @wall
  jmp $A6FE
@wall:
  lda $37
  and #$03
  and $5E
  beq @ground
  jmp $A6EA
@ground:
  lda $5E
  and #$04
  bne @direction
  jmp $A75B
@direction:
  jsr $A62A
  bne @count
  jmp $A6EA
@count:
  dec $4E
  bne @move
  lda #$04
  jmp $B900
@move:
  jsr $B862
  lda #$74
  jmp PoseTail
  pad_to $83E3
State04:
  steps $83E3, $83E8
  .word WalkFirst, Walking

; $83EC and $8401, walking (built from their effects).
  at $83EC
WalkFirst:
  lda #$02
  sta $03
  jsr $B905
  jsr $AF67
  jsr $A63C
  clc
  lda #$0C
  adc $6F
  jsr $B8F4
  at $8401
Walking:
  lda $59
  bne @fire
  bit $3B
  bvc @jump
@fire:
  lda #$0C
  jsr $A32F
@jump:
  bit $3B
  bpl @wall
  jsl $04C988
  bcs @wall
  jsr $A6FE
  jmp State06
@wall:
  lda $37
  and #$03
  and $5E
  beq @ground
  stz $4F
  jmp $A6EA
@ground:
  lda $5E
  and #$04
  bne @direction
  jmp $A75B
@direction:
  jsr $A62A
  bne @speed
  lda #$0A
  sta $4F
  jmp $A6EA
@speed:
  jsr $AF8E
  jsr $B862
  lda $7E
  and #$08
  beq @animate
  lda $09CC
  lsr a
  bcs @animate
  rts
@animate:
  lda #$5C
  jmp $A5D9
  pad_to $845C
State06:
  steps $845C, $8461
  .word RiseStart, RiseStep, RiseWait

; $8467, the first frame of the rise (built from its effects), on into the rising step.
  at $8467
RiseStart:
  lda #$02
  sta $03
  jsr $AFA6
  lda #$08
  jsl B01_SOUND
  jsr $A63C
  clc
  lda #$01
  adc $6F
  jsr $B8F4

; ---- $847F: rising step of state $06 ----
  at $847F
RiseStep:
  lda $59
  bne @shot
  at $8483
  lda $3B
  and #$40
  beq @wall
@shot:
  at $8489
  lda #$01
  at $848B
  jsr $A32F
@wall:
  at $848E
  lda $5E
  and #$08
  beq @speed
  at $8494
  jmp $A75B
@speed:
  at $8497
  stz $1A
  stz $1B
  stz $1F
  at $849D
  jsr $AFA6
  at $84A0
  lda $1D
  bpl @held
  at $84A4
  jsr $A75B
  at $84A7
  jmp State08
@held:
  at $84AA
  lda $37
  bit #$80
  bne @up
  at $84B0
  jsr $A75B
  at $84B3
  jmp State08
@up:
  at $84B6
  bit #$08
  beq @move
  at $84BA
  jsr $B723
  at $84BD
  bne @move
  at $84BF
  lda #$2A
  sta $4E
  at $84C3
  jmp ToState24
@move:
  at $84C6
  jsr $B86C
  at $84C9
  jsr $B540
  at $84CC
  lda #$51
  jmp $A5D9

; $84D1, the waiting step of state $06 (built from its effects): +$84 counts down, and
; at 0 the rising step takes over.
  at $84D1
RiseWait:
  dec $84
  bne @wait
  lda #$02
  sta $03
@wait:
  rts

  pad_to $84DA
State08:
  steps $84DA, $84DF
  .word FallFirst, Falling

; $84E3 and $8508, falling (built from their effects).
  at $84E3
FallFirst:
  jsr $A63C
  lda #$02
  sta $03
  lda $87
  and #$04
  beq @speeds
  lda #$04
  trb $87
  lda #$57
  jsr $B8F4
  bra Falling
@speeds:
  jsr $AF67
  clc
  lda #$05
  adc $6F
  jsr $B8F4
  .res $8508 - *, $EA   ; on into the later frames
  at $8508
Falling:
  lda $59
  bne @fire
  bit $3B
  bvc @touch
@fire:
  lda #$05
  jsr $A32F
@touch:
  lda $5E
  and #$04
  beq @jump
  jsr $A767
  jmp State0A
@jump:
  bit $3B
  bpl @cling
  lda $2C
  bpl @probe
  and #$40
  tay
  stz $81
  inc $81
  jmp KickTail
@probe:
  jsl $04C988
  bcs @cling
  jsl $04CA52
  bcc @open
  ldx $8A
  bne @kick
  cmp #$3E
  bne @fatal
  lda #$02
  sta $26
  jsl $04D06F
  rts
@fatal:
  cmp #$3F
  bne @kick
  jmp Crushed
@kick:
  jmp KickTail
@open:
  lda $3C
  beq @catch
  jmp $A6FE
@catch:
  jsr $A30F
  bne @cling
  lda #$48
  sep #$30
  jmp $B900
@cling:
  lda $B8
  bne @air
  lda $37
  and #$03
  and $5E
  beq @air
  lda $2D
  cmp #$36
  beq @air
  jsr $A78D
@air:
  stz $1F
  rep #$20
  .a16
  stz $1A
  jsr $AFA6
  lda $5F
  sec
  sbc $1C
  bmi @limited
  lda $5F
  sta $1C
@limited:
  jsr $B86C
  jsr $B540
  sep #$20
  .a8
  lda $37
  and #$08
  beq @pose
  jsr $B723
  bne @pose
  lda #$2A
  sta $4E
  jmp ToState24
@pose:
  lda #$55
  jmp $A5D9
  pad_to $85B8
State0A:
  steps $85B8, $85BD
  .word LandStart, LandStep

; $85C1 and $85E1, the landing (built from their effects): sound and animation in the
; first frame, then fire, the 4-frame timer, a jump, or a walk off at once.
  at $85C1
LandStart:
  lda #$01
  tsb $C2
  jsr $A63C
  lda #$02
  sta $03
  jsr $B905
  lda #$04
  sta $4E
  lda #$09
  jsl B01_SOUND
  clc
  lda #$0A
  adc $6F
  jsr $B8F4
  at $85E1
LandStep:
  lda $59
  bne @fire
  lda $3B
  and #$40
  beq @timer
@fire:
  lda #$0A
  jsr $A32F
@timer:
  dec $4E
  bne @jump
  stz $4F
  jmp $A6EA
@jump:
  lda $3B
  and #$80
  beq @walk
  jmp $A6FE
@walk:
  lda $37
  and #$03
  beq @pose
  jsr $A6F5
  jmp State04
@pose:
  lda #$5A
  jmp $A5D9
  pad_to $8613
State0E:
  steps $8613, $8618
  .word KnockFirst, Knocked

; $861C and $8680, the knock-back (built from their effects; the spawn at its end stands
; in free bytes of the image, at $B440).
  at $861C
KnockFirst:
  lda #$02
  sta $03
  lda $33
  cmp #$12
  bne @other
  lda $8F
  bne @zero
  stz $B7
  bra @zero
@other:
  lda $7E
  lsr a
  bcc @clear
@zero:
  stz $8E
@clear:
  jsr $9CF7
  lda #$08
  sta $2F
  sta $30
  stz $88
  lda #$80
  trb $87
  lda #$10
  trb $AC
  beq @adjust
  lda $7C
  beq @adjust
  dec $7C
@adjust:
  stz $79
  stz $7A
  jsr $B645
  stz $6E
  stz $64
  stz $50
  jsr $AF67
  ldx #$7A
  lda $1FD1
  and #$04
  beq @keep
  lsr $1D
  ror $1C
  ldx #$83
@keep:
  stx $AD
  jsr $A63C
  lda $AD
  jmp $B8F4
  pad_to $8680
  at $8680
Knocked:
  rep #$20
  .a16
  lda #$FA80
  sec
  sbc $1C
  bmi @limited
  lda #$FA80
  sta $1C
@limited:
  sep #$20
  .a8
  lda $0F
  bpl @running
  jsr $87FA
  lda #$3C
  sta $6B
  lda $5E
  and #$04
  beq @air
  lda #$09
  jsl B01_SOUND
  jmp $A6EA
@air:
  jsr $A75B
  lda #$02
  sta $03
  lda #$55
  jmp $B8F4
@running:
  jsr $B8FB
  lda $37
  and #$03
  and $5E
  beq @ground
  jsr $A62A
  jsr $A78D
  jsr $87FA
  lda #$3C
  sta $6B
  stz $0F
@ground:
  lda $5E
  and #$04
  beq @move
  stz $2F
  stz $1C
  stz $1D
@move:
  jsr $B86C
  lda #$02
  sta $11
  jmp KnockSpawn
  pad_to $86F8
State74:
  steps $86F8, $86FD
  .word StunFirst, Stunned, Lying

; $8703, $874E, $878F, $8799 and $87C3, the stun with its timer and press counter (built
; from their effects).
  at $8703
StunFirst:
  lda #$02
  sta $03
  jsr $9CF7
  jsl $04D4C9
  jsl $048E81
  inc $7C
  jsr $B6D6
  lda #$F0
  sta $4E
  lda #$08
  sta $2F
  sta $30
  stz $88
  lda #$3C
  sta $6B
  lda #$80
  trb $87
  lda #$10
  tsb $AC
  stz $6E
  stz $64
  stz $50
  ldx #$2A
  jsr $AF72
  jsr $B645
  stz $79
  stz $7A
  jsr $A68A
  lda #$1D
  jsr $B8F4
  stz $B9
  rts
  pad_to $874E
  at $874E
Stunned:
  jsr StunTimer
  bcc @go
  rts
@go:
  rep #$20
  .a16
  lda #$FA80
  sec
  sbc $1C
  bmi @limited
  lda #$FA80
  sta $1C
@limited:
  sep #$20
  .a8
  lda $5E
  and #$04
  beq @end_frame
  stz $2F
  stz $1C
  stz $1D
@end_frame:
  lda $0F
  bpl @move
  jsr $87FA
  lda $5E
  and #$04
  beq @air
  lda #$04
  sta $03
  lda #$1C
  jmp $B8F4
@air:
  rts
@move:
  jsr $B8FB
  jsr $B86C
  rts
  pad_to $878F
  at $878F
Lying:
  jsr StunTimer
  bcc @step
  dec $7C
@step:
  jmp $B8FB
  at $8799
StunTimer:
  lda $4E
  beq @end
  jsr Presses
  bcs @score
  dec $4E
  clc
  rts
@score:
  lda $4E
  sec
  sbc #$08
  sta $4E
  bcc @end
  clc
  rts
@end:
  stz $4E
  jsr $A6EA
  sec
  rts
  pad_to $87C3
  at $87C3
Presses:
  lda $B9
  bne @window
  lda #$10
  sta $B9
  stz $BA
@window:
  lda $BA
  bne @armed
  lda $3B
  and #$03
  beq @count
  cmp #$02
  beq @left
  lda #$02
  bra @arm
@left:
  lda #$01
@arm:
  sta $BA
@count:
  dec $B9
  clc
  rts
@armed:
  lda #$10
  sta $B9
  stz $BA
  sec
  rts

; ---- $87F6: long entry of the effect request service ----
  pad_to $87F6
  at $87F6
EffectLong:
  jsr EffectService
  at $87F9
  rtl

; $87FA, the effect request service (built from its effects): serves request A (bit 7 of
; $1FFF) or else B (bit 5) with a type-4 record of list 0B48, or withdraws both requests
; once the served one's object is out.
  at $87FA
EffectService:
  lda $1FFF
  bmi @first
  and #$20
  beq @done
  lda #$10
  bra @pick
@first:
  lda #$40
@pick:
  sta a:$0000
  and $1FFF
  beq @serve
  lda $1FFF
  and #$5F
  sta $1FFF
  bra @done
@serve:
  jsl $02D873
  bne @done
  dec a:$0000,x
  lda #$04
  sta a:$000A,x
  lda a:$0000
  ora $1FFF
  sta $1FFF
@done:
  sep #$30
  rts

; ---- $8837: wall-kick action (state $10) ----
  pad_to $8837
KickRoot:
  steps $8837, $883C
  .word KickStart, KickWait, KickLaunched, KickPause
  at $8844
KickStart:
  lda #$02
  sta $03
  lda #$01
  tsb $C2
  lda #$04
  sta $4E
  lda #$08
  jsl B01_SOUND
  at $8856
  lda $4F
  sta $69
  lda $36
  and #$80
  beq @still
  at $8860
  lda #$10
  sta $56
@still:
  at $8864
  stz $79
  stz $7A
  jsr $A63C
  at $886B
  lda $11
  and #$3F
  ora $69
  sta $11
  jsr $B5FB
  at $8876
  clc
  lda #$22
  adc $6F
  jsr $B8F4
  at $887E
KickWait:
  dec $4E
  bmi @launch
  at $8882
  lda $59
  bne @fire
  at $8886
  lda $3B
  and #$40
  beq @pose
@fire:
  at $888C
  lda #$22
  jsr $A407
@pose:
  at $8891
  lda #$72
  jmp PoseTail
@launch:
  at $8896
  lda #$04
  sta $03
  lda #$08
  sta $4E
  at $889E
  jsr FlipFacing
  at $88A1
  jsr $AF67
  at $88A4
  rep #$20
  .a16
  lda #$0178
  ldx $56
  beq @slow
  at $88AD
  ldx $6C
  bne @slow
  at $88B1
  ldx #$10
  stx $55
  lda #$0375
@slow:
  at $88B8
  sta $5C
  bit $68
  bvs @right
  at $88BE
  eor #$FFFF
  inc a
@right:
  at $88C2
  sta $1A
  sep #$20
  .a8
  at $88C6
  jmp FlipFacing

  at $88C9
KickLaunched:
  lda $59
  bne @fire
  at $88CD
  lda $3B
  and #$40
  beq @wall
@fire:
  at $88D3
  lda #$22
  jsr $A32F
@wall:
  at $88D8
  lda $5E
  and #$08
  beq @again
  at $88DE
  jmp $A75B
@again:
  at $88E1
  lda $3B
  and #$80
  beq @count
  at $88E7
  lda $2C
  bpl @terrain
  at $88EB
  and #$40
  tay
  stz $81
  inc $81
  jmp KickTail
@terrain:
  at $88F5
  jsl $04C988
  at $88F9
  bcs @count
  at $88FB
  jsl $04CA52
  at $88FF
  bcc @count
  at $8901
  cmp #$3E
  beq @spikes
  at $8905
  cmp #$3F
  bne @kick
  at $8909
  bra @crush
@kick:
  at $890B
  jmp KickTail
@spikes:
  at $890E
  ldx $8A
  bne @kick
  at $8912
  lda #$02
  sta $26
  jsl $04D06F
  at $891A
  rts
@crush:
  at $891B
  ldx $8A
  bne @kick
  at $891F
  jmp Crushed
@count:
  at $8922
  dec $4E
  bne @move
  at $8926
  lda $37
  and #$80
  beq @fall
  at $892C
  lda #$06
  sta $02
  lda #$02
  sta $03
  clc
  lda #$03
  adc $6F
  jsr $B8F4
  at $893C
  rts
@fall:
  at $893D
  jmp $A75B
@move:
  at $8940
  jsr $B86C
  at $8943
  lda #$72
  jmp $A5D9
  pad_to $8948
  at $8948
KickPause:
  dec $84
  bne @done
  at $894C
  lda #$04
  sta $03
@done:
  at $8950
  rts
  at $8951
FlipFacing:
  lda $69
  eor #$40
  sta $69
  rts

; ---- $8958: wall-slide action (state $12) ----
  at $8958
SlideRoot:
  steps $8958, $895D
  .word SlideStart, SlideStep
  at $8961
SlideStart:
  lda #$02
  sta $03
  lda #$01
  tsb $C2
  lda #$12
  jsl B01_SOUND
  at $896F
  jsr $AF67
  at $8972
  lda #$08
  sta $77
  lda $69
  sta $4E
  jsr $B905
  at $897D
  rep #$20
  .a16
  lda $1C
  sta $61
  stz $79
  sep #$20
  .a8
  jsr $A63C
  at $898A
  clc
  lda #$1F
  adc $6F
  jsr $B8F4
  at $8992
SlideStep:
  lda $59
  bne @fire
  at $8996
  lda $3B
  and #$40
  beq @pose
@fire:
  at $899C
  lda #$1F
  jsr $A32F
@pose:
  at $89A1
  lda #$6F
  jsr $A5D9
  at $89A6
  lda $0F
  and #$40
  sta a:$0000
  lda $4E
  eor a:$0000
  sta $69
  lda $11
  and #$3F
  ora $69
  sta $11
  lda $3B
  and #$80
  beq @ground
  at $89C2
  lda $4E
  sta $4F
  jsl $04CA52
  at $89CA
  lda $2C
  and #$03
  beq @kick
  at $89D0
  lda #$01
  sta $81
@kick:
  at $89D4
  lda $4E
  eor #$40
  tay
  jmp KickTail
@ground:
  at $89DC
  lda $5E
  and #$04
  beq @held
  at $89E2
  jmp $A6EA
@held:
  at $89E5
  lda $37
  and #$03
  and $5E
  beq @release
  at $89ED
  lda $2D
  cmp #$36
  bne @terrain
@release:
  at $89F3
  jmp $A75B
@terrain:
  at $89F6
  lda $8A
  bne @slide
  at $89FA
  jsr $B513
  at $89FD
  cmp #$3E
  bne @crush
  at $8A01
  lda #$02
  sta $26
  jsl $04D06F
  at $8A09
  rts
@crush:
  at $8A0A
  cmp #$3F
  bne @slide
  at $8A0E
  jmp Crushed
@slide:
  at $8A11
  lda $61
  sta $1C
  lda $62
  sta $1D
  lda $77
  beq @move
  at $8A1D
  dec $77
  stz $1C
  stz $1D
@move:
  at $8A23
  jsr $B871
  at $8A26
  jmp WallDust

; ---- $8A29: dash (state $14) ----
  at $8A29
Dash:
  lda $03
  bne DashFrame
  at $8A2D
  inc $03
  lda #$FF
  sta $1D
  stz $75
  jsr $AF67
  at $8A38
  lda #$0A
  jsl B01_SOUND
  at $8A3E
  jsr $A63C
  at $8A41
  clc
  lda #$16
  adc $6F
  jsr $B8F4
  at $8A49
  lda #$10
  sta $55
  rep #$20
  .a16
  lda #$0375
  sta $5C
  jsr $B658
  at $8A57
  sep #$20
  .a8
  lda #$20
  sta $52
  at $8A5D
DashFrame:
  jsr $B42F
  at $8A60
  lda $59
  bne @fire
  at $8A64
  lda $3B
  and #$40
  beq @jump
@fire:
  at $8A6A
  lda #$16
  jsr $A32F
@jump:
  at $8A6F
  lda $3B
  and #$80
  beq @ground
  at $8A75
  jsl $04C988
  at $8A79
  bcs @ground
  at $8A7B
  jsr $B645
  at $8A7E
  jmp $A6FE
@ground:
  at $8A81
  lda $5E
  and #$04
  bne @facing
  at $8A87
  jsr $B645
  at $8A8A
  jmp $A75B
@facing:
  at $8A8D
  lda #$01
  bit $69
  bvs @right
  at $8A93
  lda #$02
@right:
  at $8A95
  and $5E
  bne @end
  at $8A99
  jsr $B563
  at $8A9C
  bne @move
@end:
  at $8A9E
  jmp DashEnd
@move:
  at $8AA1
  jsr $B862
  at $8AA4
  dec $52
  bmi @end
  at $8AA8
  bit $0F
  bvc @pose
  at $8AAC
  lda #$01
  jsr $B497
@pose:
  at $8AB1
  lda #$66
  jmp $A5D9

; ---- $8AB6: air dash (state $54) ----
  at $8AB6
AirDash:
  lda $03
  bne AirDashFrame
  at $8ABA
  inc $03
  lda #$FF
  sta $1D
  stz $75
  lda #$0A
  jsl B01_SOUND
  at $8AC8
  jsr $A63C
  at $8ACB
  clc
  lda #$16
  adc $6F
  jsr $B8F4
  at $8AD3
  lda #$40
  sta $55
  lda #$10
  sta $52
  rep #$20
  .a16
  lda #$0375
  sta $5C
  bit $68
  bvs @right
  at $8AE6
  lda #$FC8B
@right:
  at $8AE9
  sta $1A
  jsr $B658
  at $8AEE
  sep #$20
  .a8
  at $8AF0
AirDashFrame:
  lda $5E
  bit $04
  beq @fire_test
  at $8AF6
  stz $2F
@fire_test:
  at $8AF8
  lda $59
  bne @fire
  at $8AFC
  lda $3B
  and #$40
  beq @facing
@fire:
  at $8B02
  lda #$16
  jsr $A32F
@facing:
  at $8B07
  lda #$01
  bit $69
  bvs @right
  at $8B0D
  lda #$02
@right:
  at $8B0F
  and $5E
  bne @end
  at $8B13
  jsr $B563
  at $8B16
  bne @move
@end:
  at $8B18
  jmp AirDashEnd
@move:
  at $8B1B
  jsr $B862
  at $8B1E
  dec $52
  bmi @end
  at $8B22
  bit $0F
  bvc @pose
  at $8B26
  lda #$02
  jsr $B497
@pose:
  at $8B2B
  lda #$66
  jmp $A5D9
  at $8B30

; ---- $8C73: the empty state $58 ----
  pad_to $8C73
  at $8C73
EmptyState:
  rts
; ---- $8C7F/$8C86: window and colour shadow save ----
  pad_to $8C7F
  at $8C7F
ShadowSaveAll:
  lda a:$00C1
  sta $7FCD4B
  at $8C86
ShadowSave:
  lda a:$00C8
  sta $7FCD40
  lda a:$00C5
  sta $7FCD41
  lda a:$00C6
  sta $7FCD4A
  lda a:$00C2
  sta $7FCD49
  lda $1FA9
  sta $7FCD42
  lda a:$00C9
  sta $7FCD43
  lda a:$00CA
  sta $7FCD44
  lda a:$00CB
  sta $7FCD45
  lda a:$00CC
  sta $7FCD46
  lda a:$00CD
  sta $7FCD47
  lda $1FAC
  sta $7FCD48
  at $8CD3
  rtl

; ---- $8CD4: window and colour shadow restore ----
  at $8CD4
ShadowRestore:
  lda $7FCD40
  sta a:$00C8
  lda $7FCD41
  sta a:$00C5
  lda $7FCD4A
  sta a:$00C6
  lda $7FCD43
  sta a:$00C9
  lda $7FCD44
  sta a:$00CA
  lda $7FCD45
  sta a:$00CB
  lda $7FCD46
  sta a:$00CC
  lda $7FCD47
  sta a:$00CD
  lda $7FCD4B
  sta a:$00C1
  lda $7FCD49
  sta a:$00C2
  lda $7FCD42
  sta $1FA9
  sta $212E
  lda $7FCD48
  sta $1FAC
  sta $212B
  rtl

; ---- $8D6D: appearance switch (state $76) ----
  pad_to $8D6D
SwitchRoot:
  steps $8D6D, $8D72
  .word SwitchStart, SwitchInstall, SwitchLand, SwitchEnd

; $8D7A, $8DB2, $8DF9 and $8E4D, the steps of the appearance switch (built from their
; effects; $8DF9 runs on into the colour load at $8E3A).
  at $8D7A
SwitchStart:
  lda #$02
  sta $03
  inc $1F4F
  inc $1F45
  lda #$04
  sta $1F22
  jsl $04D4BF
  jsl $048E81
  jsr $B6D6
  inc $7C
  inc $6E
  inc $1F26
  inc $1F27
  inc $1F28
  inc $1F29
  inc $1F2A
  inc $1F2B
  jsr $A63C
  lda #$7F
  jmp $B8F4
  at $8DB2
SwitchInstall:
  jsr $B8FB
  lda $0F
  bmi @ended
  rts
@ended:
  lda #$04
  sta $03
  stz $0E
  lda #$1E
  sta $4E
  lda $1FFF
  eor $B6
  and #$02
  eor $B6
  sta $B6
  clc
  adc #$5A
  tay
  jsl $00872F
  lda $B6
  bne @other
  lda $BD
  sta $27
  jsl $04DBA6
  rts
@other:
  lda $27
  sta $BD
  lda #$1C
  sta $1FD2
  sta $27
  lda #$01
  tsb $1FE1
  rts
  pad_to $8DF9
  at $8DF9
SwitchLand:
  dec $4E
  beq @land
  rts
@land:
  lda #$06
  sta $03
  inc $0E
  stz $33
  jsr $A63C
  jsr $B6D6
  jsr $B645
  lda #$7E
  jsr $B8F4
  lda $B6
  and #$02
  rep #$20
  .a16
  beq @down
  lda #$FFFC
  bra @move
@down:
  lda #$0004
@move:
  clc
  adc $08
  sta $08
  dec a
  sta $24
  sep #$20
  .a8
  stz $64
  stz $1F22
  lda #$10
  jsl B01_SOUND
  .res $8E3A - *, $EA   ; on into the colour load

; ---- $8E3A/$8E49: player colours by appearance ----
  pad_to $8E3A
  at $8E3A
ColourLoad:
  lda $0A8E
  lsr a
  tax
  ldy $B270,x
  ldx #$30
  jsl B01_COLOUR_LIST
  at $8E48
  rts
  at $8E49
ColourLoadLong:
  jsr ColourLoad
  at $8E4C
  rtl
  at $8E4D
SwitchEnd:
  jsr $B8FB
  lda $0F
  bmi @ended
  rts
@ended:
  dec $7C
  dec $1F45
  dec $1F4F
  dec $1F26
  dec $1F27
  dec $1F28
  dec $1F29
  dec $1F2A
  dec $1F2B
  stz $30
  stz $6E
  lda $5E
  and #$04
  beq @air
  jmp $A6EA
@air:
  jmp $A75B

; ---- $8E81: player byte reset ----
  pad_to $8E81
  at $8E81
ByteReset:
  sep #$30
  stz $0A30
  stz $0A33
  stz $0A32
  stz $0A66
  stz $0A67
  stz $0A8F
  stz $0A31
  lda #$03
  jsl B01_SOUND
  at $8E9E
  rtl

; ---- $8E9F: darkened-screen sequence (state $78) ----
DarkRoot:
  steps $8E9F, $8EA4
  .word $8ECA, $8F0A, $8F13, $8F0A, $8F2B, $8F0A, $8F43, $8F0A, $8F60, $8F84
  .word $8F0A, $8F8F, $8FA3, $8FB0, $8FDB, $8FEB, $8F0A, $9000, $9026
  at $8ECA

; $8F0A, the wait steps of state $78 (built from their effects): +$4E counts down, and
; at 0 the next step follows.
  pad_to $8F0A
  at $8F0A
DarkWait:
  dec $4E
  bne @wait
  inc $03
  inc $03
@wait:
  rts

; ---- $A600: the deferred action after the state handler ----
  pad_to $A600
  at $A600
Deferred:
  lda $B8
  bne @run
  at $A604
  rts
@run:
  at $A605
  sec
  sbc #$02
  tax
  stz $B8
  jmp ($A60E,x)
  at $A60E
  .word $A7ED, $A7F5, $A7FD, $A881
  .byte <$A660          ; the high byte is the LDX opcode ($A6) of the tail below

; ---- $A617: shooting-pose tail (A = the stream index) ----
  at $A617
PoseTail:
  ldx $50
  bmi @step
  at $A61B
  dec $50
  bpl @step
  at $A61F
  jsr $B8F4
  at $A622
  lda #$50
  sta $6F
  at $A626
  rts
@step:
  at $A627
  jmp $B8FB

; ---- $A77D: kick tail (Y = the side found) ----
  pad_to $A77D
  at $A77D
KickTail:
  sep #$30
  stz $55
  stz $6C
  tya
  eor #$40
  sta $4F
  lda #$10
  jmp $B900
  at $A78D

; ---- $A7A8/$A7AF: ends of the dash and the air dash ----
  pad_to $A7A8
  at $A7A8
DashEnd:
  sep #$30
  lda #$20
  jmp $B900
  at $A7AF
AirDashEnd:
  sep #$30
  lda $5E
  and #$04
  bne DashEnd
  at $A7B7
  lda #$56
  jmp $B900
  at $A7BC

; ---- $A85D: crushed ----
  pad_to $A85D
  at $A85D
Crushed:
  sep #$30
  lda #$80
  sta $27
  sta $30
  stz $6C
  lda #$0C
  jmp $B900

; ---- $A86C: forced state $1A ----
  pad_to $A86C
  at $A86C
ForceStun:
  lda #$1A
  sep #$30
  jmp $B900

; ---- $A89D: rising step's switch to state $24 ----
  pad_to $A89D
  at $A89D
ToState24:
  sep #$30
  stz $A7
  stz $A8
  stz $B4
  stz $B5
  lda #$24
  at $A8A9
  jmp $B900
  at $A8AC

; $A8B3, on to state $28 (built from its effects).
  pad_to $A8B3
ToState28:
  sep #$30
  lda #$28
  jmp $B900

; ---- $B3C4: wall dust at the player's feet, every fourth frame ----
  pad_to $B3C4
  at $B3C4
WallDust:
  lda $70
  and #$01
  bne @none
  at $B3CA
  lda $AC
  and #$08
  bne @none
  at $B3D0
  lda $AF
  and #$01
  bne @none
  at $B3D6
  lda $77
  bne @none
  at $B3DA
  lda $09CC
  and #$03
  bne @none
  at $B3E1
  jsr $B174
  at $B3E4
  beq @find
  at $B3E6
  bcc @none
@find:
  at $B3E8
  jsl $02D859
  at $B3EC
  bne @full
  at $B3EE
  .i16
  inc a:$0000,x
  lda #$10
  sta a:$000A,x
  lda #$0D
  sta a:$000B,x
  lda $11
  and #$F1
  ora #$04
  sta a:$0011,x
  rep #$21
  .a16
  lda $08
  adc #$000C
  sta a:$0008,x
  jsl $04BE35
  at $B412
  and #$0003
  sta a:$0000
  lda #$000C
  bit $4D
  bvs @right
  at $B41F
  lda #$FFF4
@right:
  at $B422
  clc
  adc a:$0000
  clc
  adc $05
  sta a:$0005,x
@full:
  at $B42C
  sep #$30
  .a8
  .i8
@none:
  at $B42E
  rts

; The end of the knock-back's later frames (see $8680): a spawn on the marked frames.
  pad_to $B440
KnockSpawn:
  lda $0F
  lsr a
  bcc @done
  lda $1FD1
  and #$04
  bne @done
  jmp $B497             ; A = 0
@done:
  rts
